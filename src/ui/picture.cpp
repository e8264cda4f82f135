/*
 * Pixel reads giving -1 without a picture or outside its bounds.
 */
#include "ui/picture.h"

namespace ui {

long Picture::pixel(int x, int y) const {
    if (!data_ || x < 0 || y < 0 || x >= data_->widthPixels() || y >= data_->heightPixels()) return -1;
    return long(data_->pixel(x, y));
}

}  // namespace ui
