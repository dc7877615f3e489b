#pragma once

// Property-list values as the defaults stand-in keeps them, read from XML
// and binary property lists and written as XML ones by libplist, as macOS's
// own tools read and write them.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace plist {

// Integers from -2^63 to 2^64 - 1, the range an XML property list holds.
struct Integer {
    bool negative = false;
    std::uint64_t magnitude = 0;
};

struct Date {
    int year, month, day, hour, minute, second;
};

struct Data {
    std::string bytes;
};

struct Value;
using Array = std::vector<Value>;
using Dict = std::map<std::string, Value>; // byte order is code point order in UTF-8

struct Value {
    std::variant<bool, Integer, double, std::string, Data, Date, Array, Dict> v;
};

// What parse() makes of a file: a value, or an error that says why it is no
// property list (a damaged one is refused whole, never read in part).
struct Parsed {
    std::optional<Value> root;
    std::string error;
};

Parsed parse(const std::string &bytes);

// The XML file with sorted keys; an error when a string holds a control
// character, which an XML property list cannot carry.
std::optional<std::string> write(const Value &root, std::string *error);

// Python's str() of a float: the shortest text that reads back the same.
std::string float_text(double x);

} // namespace plist
