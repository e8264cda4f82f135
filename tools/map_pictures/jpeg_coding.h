#pragma once

#include <QByteArray>
#include <QImage>

namespace map_pictures {

class LandMask;

// A picture as the bytes of a baseline JPEG file of the quality (1 to 100); empty when it cannot be coded.
QByteArray JpegBytes(const QImage& picture, int quality);

// Makes every 8-pixel block of a black and white picture of the mask decode exactly from a JPEG file of
// quality 100 (its black pixels to black, its white ones to white): a block that would not is changed at
// the fewest of the mask's free pixels that give one that does, the fewer and the earlier in the block the
// better.
void MakeBlocksExact(QImage& blackAndWhite, const LandMask& mask);

}  // namespace map_pictures
