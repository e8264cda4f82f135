#pragma once

#include <memory>
#include <string>

#include "ui/types.h"

namespace ui {

// A loaded picture, as a backend decoded it. Pixel reads give colours in the toolkit's order
// (red in the low byte).
class PictureData {
public:
    virtual ~PictureData() = default;
    virtual int widthPixels() const = 0;
    virtual int heightPixels() const = 0;
    virtual Colour pixel(int x, int y) const = 0;
    virtual const std::string& source() const = 0;  // the file it was loaded from
    // The picture is wanted soon: a backend that decodes on first use may start now, beside the caller (it
    // costs the caller a thread's start, which only a picture first painted after other work repays).
    virtual void decodeAhead() const {}
};

// A shared, immutable handle to a picture; empty when no picture is set.
class Picture {
public:
    Picture() = default;
    explicit Picture(std::shared_ptr<const PictureData> data) : data_(std::move(data)) {}

    bool isNull() const { return !data_; }
    explicit operator bool() const { return bool(data_); }
    int widthPixels() const { return data_ ? data_->widthPixels() : 0; }
    int heightPixels() const { return data_ ? data_->heightPixels() : 0; }
    int widthTwips() const { return widthPixels() * twipsPerPixel; }
    int heightTwips() const { return heightPixels() * twipsPerPixel; }
    // Colour of the pixel, or -1 when the point lies outside the picture.
    long pixel(int x, int y) const;
    std::string source() const { return data_ ? data_->source() : std::string(); }
    // See PictureData::decodeAhead.
    void decodeAhead() const {
        if (data_) data_->decodeAhead();
    }
    const PictureData* data() const { return data_.get(); }
    bool operator==(const Picture& other) const { return data_ == other.data_; }

private:
    std::shared_ptr<const PictureData> data_;
};

}  // namespace ui
