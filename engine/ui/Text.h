#pragma once
// Text: a label drawn with SDL_ttf in DejaVu Sans (regular or bold), multiplied by `color`.
//
// The text is rasterised (white, anti-aliased) at fontSize x the canvas scale factor in output
// pixels, so it is crisp at every output size, and kept as a texture until the text, the size,
// the boldness, the wrap width or the horizontal alignment change (a colour change only
// recolours it). The block is placed in the rect by `alignment`; lines wrap at the rect width
// when `wrap` is set and always break at '\n'. Text outside the rect is not cut off.
#include <memory>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class Texture;

class Text : public Graphic {
public:
    // UTF-8.
    std::string text;
    // Height of the font in reference pixels.
    float fontSize = 32.0f;
    // DejaVu Sans Bold (numbers: coins, prices) instead of DejaVu Sans.
    bool bold = false;
    TextAnchor alignment = TextAnchor::UpperLeft;
    // Wrap lines at the rect width.
    bool wrap = true;

    // Width of the longest line and height of all lines, unwrapped, in reference pixels.
    float preferredWidth();
    float preferredHeight();
    // Height of all lines as drawn (wrapped at the rect width when `wrap`), in reference pixels;
    // the picture it measures is the one drawing then uses.
    float wrappedHeight();

    bool GetGeometry(DrawGeometry& out) override;

    // The cached picture of the text (null before the first draw or for an empty text).
    const std::shared_ptr<Texture>& rasterTexture() const { return texture_; }
    // How many times the text has been rasterised (the cache at work).
    int rasterCount() const { return rasterCount_; }

    // The font files (DejaVu Sans from fonts-dejavu-core unless set).
    static const std::string& FontPath(bool bold);
    static void SetFontPaths(std::string regular, std::string boldPath);

private:
    // The output pixel size for the current canvas scale.
    int PixelSize() const;
    float CanvasScale() const;
    // The wrap width in output pixels for the current rect (0: no wrapping).
    int WrapPixels() const;
    bool Rasterize(int px, int wrapPx);

    std::shared_ptr<Texture> texture_;
    // What texture_ shows.
    std::string rText_;
    int rPx_ = 0, rWrap_ = -1, rAlign_ = -1;
    bool rBold_ = false;
    bool rValid_ = false;
    int rasterCount_ = 0;
    bool warnedFont_ = false;
};

}  // namespace engine
