#include "plist.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <plist/plist.h>
#include <utility>

namespace plist {
namespace {

// Property-list dates count seconds from the start of 2001, UTC.
constexpr long long SECONDS_2001 = 978307200;

struct Node {
    plist_t p;
    explicit Node(plist_t node) : p(node) {}
    Node(const Node &) = delete;
    Node &operator=(const Node &) = delete;
    ~Node() {
        if (p)
            plist_free(p);
    }
};

bool is_space(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

std::string strip(const std::string &s) {
    size_t b = 0, e = s.size();
    while (b < e && is_space(s[b]))
        ++b;
    while (e > b && is_space(s[e - 1]))
        --e;
    return s.substr(b, e - b);
}

// An <integer> as a property list means it: decimal, or hexadecimal after
// 0x, with a sign, from -2^63 to 2^63 - 1 (larger ones libplist cannot
// tell from negative ones once read).
std::optional<Integer> parse_int(const std::string &text) {
    const std::string s = strip(text);
    Integer n;
    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        n.negative = s[i++] == '-';
    int base = 10;
    if (s.size() - i > 2 && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    if (i >= s.size())
        return std::nullopt;
    const auto [end, ec] = std::from_chars(s.data() + i, s.data() + s.size(), n.magnitude, base);
    if (ec != std::errc() || end != s.data() + s.size())
        return std::nullopt;
    if (n.magnitude > (n.negative ? std::uint64_t{1} << 63 : (std::uint64_t{1} << 63) - 1))
        return std::nullopt;
    if (n.magnitude == 0)
        n.negative = false;
    return n;
}

// A <real>: a decimal number, an infinity or NaN, nothing after it.
bool valid_real(const std::string &text) {
    const std::string s = strip(text);
    if (s.empty() || s.find_first_of("xX") != std::string::npos)
        return false;
    char *end = nullptr;
    std::strtod(s.c_str(), &end);
    return end == s.c_str() + s.size();
}

// A <date> in full, as property lists write them, naming a real moment.
bool valid_date(const std::string &text) {
    int y, mo, d, h, mi, se;
    char z = 0, extra = 0;
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c%c", &y, &mo, &d, &h, &mi, &se, &z,
                    &extra) != 7 ||
        z != 'Z' || text.size() != 20)
        return false;
    static const int days[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return y >= 1 && mo >= 1 && mo <= 12 && d >= 1 && d <= days[mo - 1] &&
           !(mo == 2 && d == 29 && !leap) && h <= 23 && mi <= 59 && se <= 59;
}

// <data>: base64 whose padding is whole, blanks allowed between.
bool valid_data(const std::string &text) {
    size_t count = 0, pads = 0;
    for (char c : text) {
        if (is_space(c))
            continue;
        if (c == '=') {
            ++pads;
        } else if (pads || !(std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '/')) {
            return false;
        }
        ++count;
    }
    return count % 4 == 0 && pads <= 2;
}

size_t count(const std::string &text, const char *what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

// libplist reads the text of a number, date or data element as far as it
// makes sense and takes what it got, or nothing, for the value; a damaged
// file must be refused instead. The integers are handed on as plain
// decimals, which it reads exactly (it would read 010 as octal).
std::optional<std::string> checked_xml(const std::string &bytes) {
    std::string out;
    out.reserve(bytes.size());
    size_t at = 0;
    for (;;) {
        const size_t open = bytes.find('<', at);
        if (open == std::string::npos)
            break;
        static const char *const tags[] = {"integer", "real", "date", "data"};
        const char *tag = nullptr;
        for (const char *t : tags) {
            const size_t n = std::strlen(t);
            if (bytes.compare(open + 1, n, t) != 0)
                continue;
            if (bytes.compare(open + 1 + n, 1, ">") == 0)
                tag = t;
            // No text is no number and no date; empty data is data.
            else if (t != tags[3] && bytes.compare(open + 1 + n, 2, "/>") == 0)
                return std::nullopt;
        }
        if (!tag) {
            out.append(bytes, at, open + 1 - at);
            at = open + 1;
            continue;
        }
        const size_t start = open + std::strlen(tag) + 2;
        const size_t close = bytes.find("</", start);
        if (close == std::string::npos)
            return std::nullopt;
        const std::string text = bytes.substr(start, close - start);
        out.append(bytes, at, start - at);
        if (tag == tags[0]) {
            const std::optional<Integer> n = parse_int(text);
            if (!n)
                return std::nullopt;
            out += (n->negative ? "-" : "") + std::to_string(n->magnitude);
        } else {
            if ((tag == tags[1] && !valid_real(text)) || (tag == tags[2] && !valid_date(text)) ||
                (tag == tags[3] && !valid_data(text)))
                return std::nullopt;
            out += text;
        }
        at = close;
    }
    out.append(bytes, at, std::string::npos);
    return out;
}

// What an XML parser refuses and libplist takes: bytes that are no UTF-8,
// control characters, and anything but comments after the document.
bool well_formed(const std::string &bytes) {
    for (size_t k = 0; k < bytes.size();) {
        const unsigned char c = static_cast<unsigned char>(bytes[k]);
        const size_t more = c < 0x80                ? 0
                            : c >= 0xc2 && c < 0xe0 ? 1
                            : c >= 0xe0 && c < 0xf0 ? 2
                            : c >= 0xf0 && c < 0xf5 ? 3
                                                    : 9;
        if (more > 3 || k + more >= bytes.size() + (more ? 0 : 1))
            return false;
        if (c < 0x20 && c != '\t' && c != '\n' && c != '\r')
            return false;
        unsigned long cp = c & (0x7fu >> more);
        for (size_t m = 1; m <= more; ++m) {
            const unsigned char n = static_cast<unsigned char>(bytes[k + m]);
            if ((n & 0xc0) != 0x80)
                return false;
            cp = (cp << 6) | (n & 0x3fu);
        }
        if ((more == 2 && (cp < 0x800 || (cp >= 0xd800 && cp < 0xe000) || cp >= 0xfffe)) ||
            (more == 3 && (cp < 0x10000 || cp > 0x10ffff)))
            return false;
        k += more + 1;
    }
    const size_t end = bytes.rfind("</plist>");
    for (size_t k = end == std::string::npos ? bytes.size() : end + 8; k < bytes.size();) {
        if (is_space(bytes[k])) {
            ++k;
        } else if (bytes.compare(k, 4, "<!--") == 0 &&
                   bytes.find("-->", k + 4) != std::string::npos) {
            k = bytes.find("-->", k + 4) + 3;
        } else {
            return false;
        }
    }
    return true;
}

// The file's own start: XML begins with one of two openings, perhaps after
// a UTF-8 byte-order mark; a binary list with its magic.
bool looks_like_xml(const std::string &bytes) {
    const std::string head = bytes.rfind("\xef\xbb\xbf", 0) == 0 ? bytes.substr(3) : bytes;
    return head.rfind("<?xml", 0) == 0 || head.rfind("<plist", 0) == 0;
}

size_t keys_in(plist_t node) {
    size_t n = 0;
    if (plist_get_node_type(node) == PLIST_DICT) {
        n += plist_dict_get_size(node);
        plist_dict_iter it = nullptr;
        plist_dict_new_iter(node, &it);
        for (;;) {
            char *key = nullptr;
            plist_t item = nullptr;
            plist_dict_next_item(node, it, &key, &item);
            if (!item)
                break;
            std::free(key);
            n += keys_in(item);
        }
        std::free(it);
    } else if (plist_get_node_type(node) == PLIST_ARRAY) {
        for (uint32_t k = 0; k < plist_array_get_size(node); ++k)
            n += keys_in(plist_array_get_item(node, k));
    }
    return n;
}

Value from_node(plist_t node) {
    switch (plist_get_node_type(node)) {
    case PLIST_BOOLEAN: {
        uint8_t b = 0;
        plist_get_bool_val(node, &b);
        return Value{b != 0};
    }
    case PLIST_UINT: {
        uint64_t u = 0;
        plist_get_uint_val(node, &u);
        const bool negative = static_cast<std::int64_t>(u) < 0;
        return Value{Integer{negative, negative ? ~u + 1 : u}};
    }
    case PLIST_REAL: {
        double x = 0;
        plist_get_real_val(node, &x);
        return Value{x};
    }
    case PLIST_STRING:
    case PLIST_KEY: {
        uint64_t length = 0;
        const char *text = plist_get_string_ptr(node, &length);
        return Value{std::string(text ? text : "", length)};
    }
    case PLIST_DATA: {
        uint64_t length = 0;
        const char *bytes = plist_get_data_ptr(node, &length);
        return Value{Data{std::string(bytes ? bytes : "", length)}};
    }
    case PLIST_DATE: {
        int32_t sec = 0, usec = 0;
        plist_get_date_val(node, &sec, &usec);
        const std::time_t t = static_cast<std::time_t>(sec + SECONDS_2001);
        struct tm u {};
        ::gmtime_r(&t, &u);
        return Value{
            Date{u.tm_year + 1900, u.tm_mon + 1, u.tm_mday, u.tm_hour, u.tm_min, u.tm_sec}};
    }
    case PLIST_ARRAY: {
        Array array;
        for (uint32_t k = 0; k < plist_array_get_size(node); ++k)
            array.push_back(from_node(plist_array_get_item(node, k)));
        return Value{std::move(array)};
    }
    case PLIST_DICT: {
        Dict dict;
        plist_dict_iter it = nullptr;
        plist_dict_new_iter(node, &it);
        for (;;) {
            char *key = nullptr;
            plist_t item = nullptr;
            plist_dict_next_item(node, it, &key, &item);
            if (!item)
                break;
            dict[key] = from_node(item);
            std::free(key);
        }
        std::free(it);
        return Value{std::move(dict)};
    }
    default:
        // A UID, which only archives made by a program hold: kept as its number.
        uint64_t uid = 0;
        plist_get_uid_val(node, &uid);
        return Value{Integer{false, uid}};
    }
}

bool has_control(const std::string &text) {
    for (char c : text) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (u < 0x20 && c != '\t' && c != '\n' && c != '\r')
            return true;
    }
    return false;
}

// The node for a value, or null when a string cannot go into XML. A
// dictionary's keys go in sorted, which is the order libplist writes them in.
plist_t to_node(const Value &v) {
    if (const auto *s = std::get_if<std::string>(&v.v))
        return has_control(*s) ? nullptr : plist_new_string(s->c_str());
    if (const auto *b = std::get_if<bool>(&v.v))
        return plist_new_bool(*b);
    if (const auto *n = std::get_if<Integer>(&v.v))
        return plist_new_uint(n->negative ? ~n->magnitude + 1 : n->magnitude);
    if (const auto *x = std::get_if<double>(&v.v))
        return plist_new_real(*x);
    if (const auto *data = std::get_if<Data>(&v.v))
        return plist_new_data(data->bytes.data(), data->bytes.size());
    if (const auto *t = std::get_if<Date>(&v.v)) {
        struct tm u {};
        u.tm_year = t->year - 1900;
        u.tm_mon = t->month - 1;
        u.tm_mday = t->day;
        u.tm_hour = t->hour;
        u.tm_min = t->minute;
        u.tm_sec = t->second;
        return plist_new_date(static_cast<int32_t>(::timegm(&u) - SECONDS_2001), 0);
    }
    if (const auto *d = std::get_if<Dict>(&v.v)) {
        Node dict(plist_new_dict());
        for (const auto &[key, item] : *d) {
            plist_t child = has_control(key) ? nullptr : to_node(item);
            if (!child)
                return nullptr;
            plist_dict_set_item(dict.p, key.c_str(), child);
        }
        return std::exchange(dict.p, nullptr);
    }
    Node array(plist_new_array());
    for (const Value &item : std::get<Array>(v.v)) {
        plist_t child = to_node(item);
        if (!child)
            return nullptr;
        plist_array_append_item(array.p, child);
    }
    return std::exchange(array.p, nullptr);
}

} // namespace

Parsed parse(const std::string &bytes) {
    Parsed parsed;
    const bool binary = plist_is_binary(bytes.data(), static_cast<uint32_t>(bytes.size())) != 0;
    std::optional<std::string> xml;
    if (!binary) {
        // libplist takes no byte-order mark, which XML allows.
        const size_t bom = bytes.rfind("\xef\xbb\xbf", 0) == 0 ? 3 : 0;
        if (looks_like_xml(bytes) && well_formed(bytes))
            xml = checked_xml(bytes.substr(bom));
        if (!xml) {
            parsed.error = "not a property list";
            return parsed;
        }
    }
    const std::string &text = binary ? bytes : *xml;
    plist_t root = nullptr;
    plist_from_memory(text.data(), static_cast<uint32_t>(text.size()), &root);
    Node node(root);
    // libplist drops a key that has no value after it, and all but the last
    // of a key given twice: every key in the file must be in what it read.
    if (!root || (!binary && count(text, "<key>") + count(text, "<key/>") != keys_in(root))) {
        parsed.error = "not a property list";
        return parsed;
    }
    parsed.root = from_node(root);
    return parsed;
}

std::optional<std::string> write(const Value &root, std::string *error) {
    Node node(to_node(root));
    if (!node.p) {
        if (error)
            *error = "strings can't contain control characters; use bytes instead";
        return std::nullopt;
    }
    char *xml = nullptr;
    uint32_t length = 0;
    plist_to_xml(node.p, &xml, &length);
    std::string out(xml ? xml : "", length);
    plist_to_xml_free(xml);
    return out;
}

std::string float_text(double x) {
    if (std::isnan(x))
        return "nan";
    if (std::isinf(x))
        return x < 0 ? "-inf" : "inf";
    // The shortest digits that read back the same, then Python's layout:
    // positional from 1e-4 up to below 1e16, with ".0" on whole numbers;
    // otherwise d.ddde+XX with at least two exponent digits.
    char buf[64];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific);
    (void)ec;
    const std::string sci(buf, end);
    const size_t e_at = sci.find('e');
    std::string mantissa = sci.substr(0, e_at);
    const int exponent = std::stoi(sci.substr(e_at + 1));
    const bool negative = mantissa[0] == '-';
    if (negative)
        mantissa.erase(0, 1);
    std::string digits;
    for (char c : mantissa) {
        if (c != '.')
            digits += c;
    }
    std::string out = negative ? "-" : "";
    if (exponent < -4 || exponent >= 16) {
        out += digits.substr(0, 1);
        if (digits.size() > 1)
            out += "." + digits.substr(1);
        char exp[16];
        std::snprintf(exp, sizeof exp, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        return out + exp;
    }
    if (exponent < 0)
        return out + "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
    const size_t point = static_cast<size_t>(exponent) + 1;
    if (digits.size() <= point)
        return out + digits + std::string(point - digits.size(), '0') + ".0";
    return out + digits.substr(0, point) + "." + digits.substr(point);
}

} // namespace plist
