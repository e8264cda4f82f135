#pragma once

#include <string>
#include <string_view>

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
    virtual void removeItem(int index) = 0;
    virtual void clear() = 0;
    virtual int findExact(const std::string& text) const = 0;

protected:
    // What list() gives outside the list.
    static const std::string& noEntry() {
        static const std::string empty;
        return empty;
    }
};

}  // namespace ui
