#pragma once

namespace ui {
class FileListBox;
class Frame;
class Image;
class Label;
}  // namespace ui

namespace sortiva {

// The skin file list and the preview frame that both skins windows show, each window at its own places.

// The list of the aircraft's skin files: white on black, ".bmp" files that are skin names, from `left`.
void designSkinFileList(ui::FileListBox& list, int left, int width);

// The preview frame with its picture (stretched, 4095 twips square, from `imageLeft`) and the red notice
// shown in its place when the group has no skin.
void designSkinPreview(ui::Frame& frame, ui::Image& image, ui::Label& notice, int frameLeft, int frameWidth,
                       int imageLeft);

}  // namespace sortiva
