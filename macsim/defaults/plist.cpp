#include "plist.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace plist {
namespace {

// A well-formedness check as strict as an XML parser's, reporting elements
// and character data to the property-list builder below, which follows
// plistlib's own handlers step by step.
class Builder {
public:
    bool begin(const std::string &name) {
        data_.clear();
        if (name == "dict")
            return open(Value{Dict{}});
        if (name == "array")
            return open(Value{Array{}});
        return true;
    }

    bool end(const std::string &name) {
        if (name == "dict") {
            if (key_ && !key_->empty())
                return fail("missing value for key '" + *key_ + "'");
            return close();
        }
        if (name == "array")
            return close();
        if (name == "key") {
            if ((key_ && !key_->empty()) || stack_.empty() ||
                !std::holds_alternative<Dict>(stack_.back()->v))
                return fail("unexpected key");
            key_ = take();
            return true;
        }
        if (name == "true" || name == "false")
            return add(Value{name == "true"});
        if (name == "integer")
            return integer(take());
        if (name == "real")
            return real(take());
        if (name == "string")
            return add(Value{take()});
        if (name == "data")
            return data(take());
        if (name == "date")
            return date(take());
        return true;
    }

    void text(const std::string &t) { data_ += t; }

    std::optional<Value> root;
    std::string error;

private:
    bool fail(const std::string &why) {
        error = why;
        return false;
    }

    std::string take() {
        std::string d;
        d.swap(data_);
        return d;
    }

    // Where a new value goes: the pending key of the dictionary on top, the
    // array on top, or the root.
    Value *place(Value value) {
        if (key_) {
            if (stack_.empty() || !std::holds_alternative<Dict>(stack_.back()->v)) {
                fail("unexpected element");
                return nullptr;
            }
            Value &slot = std::get<Dict>(stack_.back()->v)[*key_];
            slot = std::move(value);
            key_.reset();
            return &slot;
        }
        if (stack_.empty()) {
            root = std::move(value);
            return &*root;
        }
        if (!std::holds_alternative<Array>(stack_.back()->v)) {
            fail("unexpected element");
            return nullptr;
        }
        Array &array = std::get<Array>(stack_.back()->v);
        array.push_back(std::move(value));
        return &array.back();
    }

    bool add(Value value) { return place(std::move(value)) != nullptr; }

    bool open(Value container) {
        Value *slot = place(std::move(container));
        if (!slot)
            return false;
        stack_.push_back(slot);
        return true;
    }

    bool close() {
        if (stack_.empty())
            return fail("unexpected end of a container");
        stack_.pop_back();
        return true;
    }

    bool integer(const std::string &raw);
    bool real(const std::string &raw);
    bool data(const std::string &raw);
    bool date(const std::string &raw);

    // Pointers into the tree stay valid: a container's children are only
    // added to the innermost open container, never to one further out.
    std::vector<Value *> stack_;
    std::optional<std::string> key_;
    std::string data_;
};

bool is_space(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

std::string strip(const std::string &s) {
    size_t b = 0, e = s.size();
    while (b < e && (is_space(s[b]) || s[b] == '\f' || s[b] == '\v'))
        ++b;
    while (e > b && (is_space(s[e - 1]) || s[e - 1] == '\f' || s[e - 1] == '\v'))
        --e;
    return s.substr(b, e - b);
}

int digit_value(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'Z')
        return c - 'A' + 10;
    return 99;
}

// Python's int(text, base) for bases 10 and 16: blanks around, a sign, a
// 0x prefix in base 16 only, single underscores between digits.
std::optional<Integer> parse_int(const std::string &text, int base) {
    std::string s = strip(text);
    Integer n;
    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        n.negative = s[i++] == '-';
    if (base == 16 && s.size() - i > 2 && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
        i += 2;
        if (s[i] == '_')
            ++i;
    }
    if (i >= s.size())
        return std::nullopt;
    bool digit_before = false;
    for (; i < s.size(); ++i) {
        if (s[i] == '_' && digit_before && i + 1 < s.size() && s[i + 1] != '_') {
            digit_before = false;
            continue;
        }
        const int d = digit_value(s[i]);
        if (d >= base)
            return std::nullopt;
        if (n.magnitude > (UINT64_MAX - static_cast<unsigned>(d)) / static_cast<unsigned>(base))
            return std::nullopt;
        n.magnitude = n.magnitude * static_cast<unsigned>(base) + static_cast<unsigned>(d);
        digit_before = true;
    }
    if (!digit_before)
        return std::nullopt;
    if (n.negative && n.magnitude > (std::uint64_t{1} << 63))
        return std::nullopt;
    if (n.magnitude == 0)
        n.negative = false;
    return n;
}

bool iequals(const std::string &a, const char *b) {
    if (a.size() != std::strlen(b))
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != b[i])
            return false;
    }
    return true;
}

// Python's float(text) for decimal text, infinities and NaN.
std::optional<double> parse_float(const std::string &text) {
    std::string s = strip(text);
    size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        negative = s[i++] == '-';
    const std::string word = s.substr(i);
    if (iequals(word, "inf") || iequals(word, "infinity"))
        return negative ? -HUGE_VAL : HUGE_VAL;
    if (iequals(word, "nan"))
        return negative ? -std::nan("") : std::nan("");
    std::string plain;
    bool digits = false;
    size_t j = i;
    for (; j < s.size() && s[j] >= '0' && s[j] <= '9'; ++j)
        digits = true;
    if (j < s.size() && s[j] == '.') {
        ++j;
        for (; j < s.size() && s[j] >= '0' && s[j] <= '9'; ++j)
            digits = true;
    }
    if (!digits)
        return std::nullopt;
    if (j < s.size() && (s[j] == 'e' || s[j] == 'E')) {
        ++j;
        if (j < s.size() && (s[j] == '+' || s[j] == '-'))
            ++j;
        const size_t start = j;
        for (; j < s.size() && s[j] >= '0' && s[j] <= '9'; ++j) {
        }
        if (j == start)
            return std::nullopt;
    }
    if (j != s.size())
        return std::nullopt;
    double x = 0;
    const auto [end, ec] = std::from_chars(s.data() + i, s.data() + s.size(), x);
    if (end != s.data() + s.size() && ec != std::errc::result_out_of_range)
        return std::nullopt;
    if (ec == std::errc::result_out_of_range)
        x = std::strtod(s.c_str() + i, nullptr);
    return negative ? -x : x;
}

bool Builder::integer(const std::string &raw) {
    const bool hex = raw.rfind("0x", 0) == 0 || raw.rfind("0X", 0) == 0;
    const std::optional<Integer> n = parse_int(raw, hex ? 16 : 10);
    if (!n)
        return fail("invalid literal for int(): '" + raw + "'");
    return add(Value{*n});
}

bool Builder::real(const std::string &raw) {
    const std::optional<double> x = parse_float(raw);
    if (!x)
        return fail("could not convert string to float: '" + raw + "'");
    return add(Value{*x});
}

// binascii.a2b_base64 as plistlib calls it: characters outside the
// alphabet are skipped, and the data ends at the first complete padding.
bool Builder::data(const std::string &raw) {
    static const std::string alphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    unsigned bits = 0;
    int count = 0, pads = 0;
    for (char c : raw) {
        if (c == '=') {
            if (count >= 2 && count + ++pads >= 4)
                break;
            continue;
        }
        const size_t v = alphabet.find(c);
        if (v == std::string::npos)
            continue;
        pads = 0;
        bits = (bits << 6) | static_cast<unsigned>(v);
        if (++count == 4) {
            out += static_cast<char>((bits >> 16) & 0xff);
            out += static_cast<char>((bits >> 8) & 0xff);
            out += static_cast<char>(bits & 0xff);
            bits = 0;
            count = 0;
        }
    }
    if (count == 1)
        return fail("Incorrect padding");
    if (count >= 2 && count + pads < 4)
        return fail("Incorrect padding");
    if (count == 2)
        out += static_cast<char>((bits >> 4) & 0xff);
    if (count == 3) {
        out += static_cast<char>((bits >> 10) & 0xff);
        out += static_cast<char>((bits >> 2) & 0xff);
    }
    return add(Value{Data{out}});
}

// plistlib's date pattern, matched at the start: a year, then optionally
// month, day, hour, minute and second, each needing the one before, and a
// Z; a date needs at least its day.
bool Builder::date(const std::string &raw) {
    int parts[6] = {0, 1, 1, 0, 0, 0};
    const char *seps = "--T::";
    size_t i = 0;
    int found = 0;
    for (int p = 0; p < 6; ++p) {
        const size_t width = p == 0 ? 4 : 2;
        size_t j = i + (p == 0 ? 0 : 1);
        if (p > 0 && (i >= raw.size() || raw[i] != seps[p - 1]))
            break;
        if (j + width > raw.size())
            break;
        bool ok = true;
        int v = 0;
        for (size_t k = j; k < j + width; ++k) {
            if (raw[k] < '0' || raw[k] > '9')
                ok = false;
            v = v * 10 + (raw[k] - '0');
        }
        if (!ok)
            break;
        parts[p] = v;
        found = p + 1;
        i = j + width;
    }
    if (found == 0 || i >= raw.size() || raw[i] != 'Z')
        return fail("not a date: " + raw);
    if (found < 3)
        return fail("a date needs its day: " + raw);
    static const int days[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const int y = parts[0], m = parts[1], d = parts[2];
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    if (y < 1 || m < 1 || m > 12 || d < 1 || d > days[m - 1] || (m == 2 && d == 29 && !leap) ||
        parts[3] > 23 || parts[4] > 59 || parts[5] > 59)
        return fail("date out of range: " + raw);
    return add(Value{Date{parts[0], parts[1], parts[2], parts[3], parts[4], parts[5]}});
}

// The XML itself, as an XML parser checks it: one root element, tags that
// nest, known entities only, no entity declarations (plistlib refuses
// those), valid UTF-8 and no control characters.
class Reader {
public:
    Reader(const std::string &s, Builder &b) : s_(s), b_(b) {}

    bool run() {
        if (s_.rfind("\xef\xbb\xbf", 0) == 0)
            i_ = 3;
        if (!valid_text(s_))
            return fail("not well-formed (invalid token)");
        bool root_seen = false;
        const size_t start = i_;
        while (i_ < s_.size()) {
            if (is_space(s_[i_])) {
                ++i_;
                continue;
            }
            if (s_.compare(i_, 5, "<?xml") == 0 && i_ != start && is_xml_decl())
                return fail("XML or text declaration not at start of entity");
            if (s_.compare(i_, 2, "<?") == 0) {
                if (!skip_past("?>"))
                    return false;
                continue;
            }
            if (s_.compare(i_, 4, "<!--") == 0) {
                if (!skip_past("-->"))
                    return false;
                continue;
            }
            if (s_.compare(i_, 9, "<!DOCTYPE") == 0) {
                if (root_seen)
                    return fail("syntax error");
                if (!doctype())
                    return false;
                continue;
            }
            if (s_[i_] == '<' && !root_seen) {
                if (!element())
                    return false;
                root_seen = true;
                continue;
            }
            return fail(root_seen ? "junk after document element" : "syntax error");
        }
        return root_seen || fail("no element found");
    }

    std::string error;

private:
    bool fail(const std::string &why) {
        if (error.empty())
            error = why;
        return false;
    }

    bool is_xml_decl() const {
        return i_ + 5 < s_.size() && (is_space(s_[i_ + 5]) || s_[i_ + 5] == '?');
    }

    bool skip_past(const char *end) {
        const size_t at = s_.find(end, i_);
        if (at == std::string::npos)
            return fail("unclosed token");
        i_ = at + std::strlen(end);
        return true;
    }

    bool doctype() {
        size_t j = i_ + 9;
        int bracket = 0;
        char quote = 0;
        for (; j < s_.size(); ++j) {
            const char c = s_[j];
            if (quote) {
                if (c == quote)
                    quote = 0;
            } else if (c == '"' || c == '\'') {
                quote = c;
            } else if (c == '[') {
                ++bracket;
            } else if (c == ']') {
                --bracket;
            } else if (c == '>' && bracket == 0) {
                break;
            }
        }
        if (j >= s_.size())
            return fail("unclosed token");
        if (s_.substr(i_, j - i_).find("<!ENTITY") != std::string::npos)
            return fail("XML entity declarations are not supported in plist files");
        i_ = j + 1;
        return true;
    }

    static bool name_char(char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == ':' || c == '-' ||
               c == '.' || static_cast<unsigned char>(c) >= 0x80;
    }

    bool name(std::string &out) {
        const size_t start = i_;
        if (i_ >= s_.size() || std::isdigit(static_cast<unsigned char>(s_[i_])) || s_[i_] == '-' ||
            s_[i_] == '.')
            return fail("not well-formed (invalid token)");
        while (i_ < s_.size() && name_char(s_[i_]))
            ++i_;
        if (i_ == start)
            return fail("not well-formed (invalid token)");
        out = s_.substr(start, i_ - start);
        return true;
    }

    void spaces() {
        while (i_ < s_.size() && is_space(s_[i_]))
            ++i_;
    }

    // An element from its '<', children and all; the start tag's attributes
    // are checked and dropped, as plistlib ignores them.
    bool element() {
        ++i_;
        std::string tag;
        if (!name(tag))
            return false;
        std::vector<std::string> seen;
        for (;;) {
            const size_t before = i_;
            spaces();
            if (i_ >= s_.size())
                return fail("unclosed token");
            if (s_[i_] == '>' || s_.compare(i_, 2, "/>") == 0)
                break;
            if (i_ == before)
                return fail("not well-formed (invalid token)");
            std::string attribute;
            if (!name(attribute))
                return false;
            for (const std::string &a : seen) {
                if (a == attribute)
                    return fail("duplicate attribute");
            }
            seen.push_back(attribute);
            spaces();
            if (i_ >= s_.size() || s_[i_] != '=')
                return fail("not well-formed (invalid token)");
            ++i_;
            spaces();
            if (i_ >= s_.size() || (s_[i_] != '"' && s_[i_] != '\''))
                return fail("not well-formed (invalid token)");
            const char quote = s_[i_++];
            const size_t close = s_.find(quote, i_);
            if (close == std::string::npos)
                return fail("unclosed token");
            std::string ignored;
            if (s_.substr(i_, close - i_).find('<') != std::string::npos ||
                !decode(s_.substr(i_, close - i_), ignored))
                return fail("not well-formed (invalid token)");
            i_ = close + 1;
        }
        if (!b_.begin(tag))
            return fail(b_.error);
        if (s_[i_] == '/') {
            i_ += 2;
            return b_.end(tag) || fail(b_.error);
        }
        ++i_;
        return content(tag);
    }

    bool content(const std::string &tag) {
        std::string text;
        const auto flush = [&] {
            if (!text.empty())
                b_.text(text);
            text.clear();
        };
        for (;;) {
            if (i_ >= s_.size())
                return fail("no element found");
            const char c = s_[i_];
            if (c == '<') {
                if (s_.compare(i_, 2, "</") == 0) {
                    i_ += 2;
                    std::string closing;
                    if (!name(closing))
                        return false;
                    spaces();
                    if (i_ >= s_.size() || s_[i_] != '>' || closing != tag)
                        return fail("mismatched tag");
                    ++i_;
                    flush();
                    return b_.end(tag) || fail(b_.error);
                }
                if (s_.compare(i_, 9, "<![CDATA[") == 0) {
                    const size_t end = s_.find("]]>", i_ + 9);
                    if (end == std::string::npos)
                        return fail("unclosed CDATA section");
                    text += normalised(s_.substr(i_ + 9, end - i_ - 9));
                    i_ = end + 3;
                    continue;
                }
                if (s_.compare(i_, 4, "<!--") == 0) {
                    if (!skip_past("-->"))
                        return false;
                    continue;
                }
                if (s_.compare(i_, 5, "<?xml") == 0 && is_xml_decl())
                    return fail("XML or text declaration not at start of entity");
                if (s_.compare(i_, 2, "<?") == 0) {
                    if (!skip_past("?>"))
                        return false;
                    continue;
                }
                flush();
                if (!element())
                    return false;
                continue;
            }
            size_t end = i_;
            while (end < s_.size() && s_[end] != '<')
                ++end;
            const std::string raw = s_.substr(i_, end - i_);
            if (raw.find("]]>") != std::string::npos)
                return fail("not well-formed (invalid token)");
            std::string decoded;
            if (!decode(normalised(raw), decoded))
                return fail("undefined entity");
            text += decoded;
            i_ = end;
        }
    }

    // Line ends as an XML parser hands them on: CR LF and a lone CR are LF.
    static std::string normalised(const std::string &raw) {
        std::string out;
        for (size_t k = 0; k < raw.size(); ++k) {
            if (raw[k] == '\r') {
                out += '\n';
                if (k + 1 < raw.size() && raw[k + 1] == '\n')
                    ++k;
            } else {
                out += raw[k];
            }
        }
        return out;
    }

    static void append_utf8(std::string &out, unsigned long cp) {
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xc0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3f));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xe0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3f));
            out += static_cast<char>(0x80 | (cp & 0x3f));
        } else {
            out += static_cast<char>(0xf0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3f));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3f));
            out += static_cast<char>(0x80 | (cp & 0x3f));
        }
    }

    static bool xml_char(unsigned long cp) {
        return cp == 0x9 || cp == 0xa || cp == 0xd || (cp >= 0x20 && cp <= 0xd7ff) ||
               (cp >= 0xe000 && cp <= 0xfffd) || (cp >= 0x10000 && cp <= 0x10ffff);
    }

    // Character data with its references resolved.
    static bool decode(const std::string &raw, std::string &out) {
        for (size_t k = 0; k < raw.size(); ++k) {
            if (raw[k] != '&') {
                out += raw[k];
                continue;
            }
            const size_t semi = raw.find(';', k);
            if (semi == std::string::npos)
                return false;
            const std::string ref = raw.substr(k + 1, semi - k - 1);
            if (ref == "amp")
                out += '&';
            else if (ref == "lt")
                out += '<';
            else if (ref == "gt")
                out += '>';
            else if (ref == "quot")
                out += '"';
            else if (ref == "apos")
                out += '\'';
            else if (ref.size() > 1 && ref[0] == '#') {
                const bool hex = ref[1] == 'x';
                const std::string digits = ref.substr(hex ? 2 : 1);
                if (digits.empty())
                    return false;
                unsigned long cp = 0;
                for (char c : digits) {
                    const int d = digit_value(c);
                    if (d >= (hex ? 16 : 10) || cp > 0x10ffff)
                        return false;
                    cp = cp * (hex ? 16 : 10) + static_cast<unsigned long>(d);
                }
                if (!xml_char(cp))
                    return false;
                append_utf8(out, cp);
            } else {
                return false;
            }
            k = semi;
        }
        return true;
    }

    // Valid UTF-8 of XML characters only.
    static bool valid_text(const std::string &s) {
        for (size_t k = 0; k < s.size();) {
            const unsigned char c = static_cast<unsigned char>(s[k]);
            unsigned long cp;
            int more;
            if (c < 0x80) {
                cp = c;
                more = 0;
            } else if ((c & 0xe0) == 0xc0 && c >= 0xc2) {
                cp = c & 0x1f;
                more = 1;
            } else if ((c & 0xf0) == 0xe0) {
                cp = c & 0x0f;
                more = 2;
            } else if ((c & 0xf8) == 0xf0 && c <= 0xf4) {
                cp = c & 0x07;
                more = 3;
            } else {
                return false;
            }
            if (k + static_cast<size_t>(more) >= s.size())
                return false;
            for (int m = 1; m <= more; ++m) {
                const unsigned char n = static_cast<unsigned char>(s[k + static_cast<size_t>(m)]);
                if ((n & 0xc0) != 0x80)
                    return false;
                cp = (cp << 6) | (n & 0x3f);
            }
            if ((more == 2 && cp < 0x800) || (more == 3 && cp < 0x10000) || !xml_char(cp))
                return false;
            k += static_cast<size_t>(more) + 1;
        }
        return true;
    }

    const std::string &s_;
    Builder &b_;
    size_t i_ = 0;
};

// plistlib's header check: XML begins with one of two openings, perhaps
// after a UTF-8 byte-order mark; anything else is no property list here.
bool looks_like_xml(const std::string &bytes) {
    const std::string head = bytes.rfind("\xef\xbb\xbf", 0) == 0 ? bytes.substr(3) : bytes;
    return head.rfind("<?xml", 0) == 0 || head.rfind("<plist", 0) == 0;
}

void escape_into(std::string &out, const std::string &text) {
    for (size_t k = 0; k < text.size(); ++k) {
        const char c = text[k];
        if (c == '\r') {
            out += '\n';
            if (k + 1 < text.size() && text[k + 1] == '\n')
                ++k;
        } else if (c == '&') {
            out += "&amp;";
        } else if (c == '<') {
            out += "&lt;";
        } else if (c == '>') {
            out += "&gt;";
        } else {
            out += c;
        }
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

std::string base64(const std::string &bytes) {
    static const char *alphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (size_t k = 0; k < bytes.size(); k += 3) {
        const size_t n = std::min<size_t>(3, bytes.size() - k);
        unsigned v = 0;
        for (size_t m = 0; m < 3; ++m)
            v = (v << 8) | (m < n ? static_cast<unsigned char>(bytes[k + m]) : 0u);
        out += alphabet[(v >> 18) & 63];
        out += alphabet[(v >> 12) & 63];
        out += n > 1 ? alphabet[(v >> 6) & 63] : '=';
        out += n > 2 ? alphabet[v & 63] : '=';
    }
    return out;
}

class Writer {
public:
    bool value(const Value &v) {
        if (const auto *s = std::get_if<std::string>(&v.v))
            return simple("string", *s);
        if (const auto *b = std::get_if<bool>(&v.v)) {
            line(*b ? "<true/>" : "<false/>");
            return true;
        }
        if (const auto *n = std::get_if<Integer>(&v.v))
            return simple("integer", (n->negative ? "-" : "") + std::to_string(n->magnitude));
        if (const auto *x = std::get_if<double>(&v.v))
            return simple("real", float_text(*x));
        if (const auto *d = std::get_if<Dict>(&v.v)) {
            if (d->empty()) {
                line("<dict/>");
                return true;
            }
            line("<dict>");
            ++level_;
            for (const auto &[key, item] : *d) {
                if (!simple("key", key) || !value(item))
                    return false;
            }
            --level_;
            line("</dict>");
            return true;
        }
        if (const auto *data = std::get_if<Data>(&v.v)) {
            // As plistlib: lines as long as fit in 76 columns beside the
            // indentation, a tab counted as eight, but never under 16.
            line("<data>");
            const size_t width = static_cast<size_t>(std::max(16, 76 - 8 * level_));
            const size_t chunk = width / 4 * 3;
            for (size_t k = 0; k < data->bytes.size(); k += chunk)
                line(base64(data->bytes.substr(k, chunk)));
            line("</data>");
            return true;
        }
        if (const auto *t = std::get_if<Date>(&v.v)) {
            char text[32];
            std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02dZ", t->year, t->month,
                          t->day, t->hour, t->minute, t->second);
            return simple("date", text);
        }
        const Array &array = std::get<Array>(v.v);
        if (array.empty()) {
            line("<array/>");
            return true;
        }
        line("<array>");
        ++level_;
        for (const Value &item : array) {
            if (!value(item))
                return false;
        }
        --level_;
        line("</array>");
        return true;
    }

    std::string out;
    std::string error;

private:
    void line(const std::string &text) {
        out.append(static_cast<size_t>(level_), '\t');
        out += text;
        out += '\n';
    }

    bool simple(const char *tag, const std::string &text) {
        if (has_control(text)) {
            error = "strings can't contain control characters; use bytes instead";
            return false;
        }
        std::string l = std::string("<") + tag + ">";
        escape_into(l, text);
        l += std::string("</") + tag + ">";
        line(l);
        return true;
    }

    int level_ = 0;
};

} // namespace

Parsed parse(const std::string &bytes) {
    Parsed parsed;
    if (!looks_like_xml(bytes)) {
        parsed.error = "not a property list";
        return parsed;
    }
    Builder builder;
    Reader reader(bytes, builder);
    if (!reader.run()) {
        parsed.error = reader.error;
        return parsed;
    }
    parsed.root = std::move(builder.root);
    return parsed;
}

std::optional<std::string> write(const Value &root, std::string *error) {
    Writer w;
    w.out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
            "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
            "<plist version=\"1.0\">\n";
    if (!w.value(root)) {
        if (error)
            *error = w.error;
        return std::nullopt;
    }
    w.out += "</plist>\n";
    return w.out;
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
