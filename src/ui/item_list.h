#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "ui/crlf_lines.h"
#include "ui/crlf_text.h"

namespace ui {

// Anything that holds an ordered list of texts: list boxes, combo boxes and hidden text lists. The
// catalogues fill lists through it without caring which kind they get.
class ItemList {
public:
    virtual ~ItemList() = default;
    virtual const std::string& listName() const = 0;
    virtual int listCount() const = 0;
    // The entry at `index`; the empty text outside the list.
    virtual const std::string& list(int index) const = 0;
    // Takes the text over: a text built for the list is moved in, not copied.
    virtual void addItem(std::string text, int index = -1) = 0;
    // Adds a copy of a text that lies elsewhere (a line of a fixed table) at the end.
    virtual void addText(std::string_view text) { addItem(std::string(text)); }
    // Adds the parts written one after the other, as one text, at the end.
    virtual void addJoined(std::initializer_list<std::string_view> parts) { addItem(joined(parts)); }
    // Adds each line of a text whose lines end with a line feed (the last one may lack it) at the end.
    virtual void addLines(std::string_view lines) {
        for (std::string_view rest = lines; !rest.empty();) {
            const std::size_t end = rest.find('\n');
            addText(rest.substr(0, end));
            rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        }
    }
    // Adds the lines laid out with CR LF at the end, each as a text of its own.
    virtual void addCrlfLines(const CrlfLines& lines) {
        std::size_t start = 0;
        for (const std::size_t end : lines.ends) {
            addText(std::string_view(lines.bytes).substr(start, end - start));
            start = end + 2;
        }
    }
    // Adds the line `header`, then the lines of constant data laid out with CR LF, at the end, each as a
    // text of its own.
    virtual void addCrlfSection(const ConstantLine& header, const CrlfText& lines) {
        addText(header.text());
        for (std::string_view rest = lines.text(); !rest.empty();) {
            const std::size_t end = rest.find('\r');
            addText(rest.substr(0, end));
            rest.remove_prefix(end + 2);
        }
    }
    virtual void removeItem(int index) = 0;
    virtual void clear() = 0;
    virtual int findExact(const std::string& text) const = 0;

protected:
    static std::string joined(std::initializer_list<std::string_view> parts) {
        std::string text;
        text.reserve(joinedSize(parts));
        for (std::string_view part : parts) text += part;
        return text;
    }
    static std::size_t joinedSize(std::initializer_list<std::string_view> parts) {
        std::size_t size = 0;
        for (std::string_view part : parts) size += part.size();
        return size;
    }
    // What list() gives outside the list.
    static const std::string& noEntry() {
        static const std::string empty;
        return empty;
    }
};

}  // namespace ui
