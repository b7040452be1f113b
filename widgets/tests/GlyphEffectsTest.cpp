/*
 * Checks the pixel effects used on glyphs: highlights, decorations, the disabled mask, one-bit
 * conversion and gradients. Pixels are 0x00RRGGBB values, and those equal to the key colour count
 * as transparent. Most tests start from the same small glyph, apply one effect in place and
 * compare picture pixels and key pixels separately, since an effect may change one and must leave
 * the other. Sizes that are not square guard against mixing up width and height.
 */
#include "widgets/GlyphEffects.h"

#include <gtest/gtest.h>

namespace {

constexpr std::uint32_t K = 0x00FF00FF, A = 0x00102030, Shine = 0x00FFFF00;

// A 4 x 3 glyph, key colour around one picture pixel pair:
//   K K K K
//   K A A K
//   K K K K
TGlyphPixels Small() {
    TGlyphPixels g(4, 3, K);
    g.At(1, 1) = A;
    g.At(2, 1) = A;
    return g;
}

std::vector<std::uint32_t> Row(const TGlyphPixels& g, int y) {
    return {g.Pixels.begin() + y * g.Width, g.Pixels.begin() + (y + 1) * g.Width};
}

TEST(GlyphEffectsTest, ActiveEffectsChangeThePictureOrItsOutline) {
    struct Case {
        TActiveImageType type;
        std::uint32_t picture;            // the new value of the picture pixels
        std::vector<std::uint32_t> row0;  // the top row after the effect
    };
    const std::vector<std::uint32_t> keys(4, K);
    // Channels are worked out one by one. For red, 0x10 and 0xFF, half light gives (16 + 255) / 2
    // = 135 = 0x87 and quarter light (16 + 3 * 255) / 4 = 195 = 0xC3. Added light stops at 0xFF
    // instead of spilling into the next channel. The frame effects leave the picture alone and
    // recolour the key pixels around it: the first only direct neighbours, the second the diagonal
    // ones too, hence the corners.
    const Case cases[] = {
        {TActiveImageType::aiNoLight, A, keys},
        {TActiveImageType::aiXorLight, 0x00EFDF30, keys},
        {TActiveImageType::aiHalfLight, 0x00878F18, keys},
        {TActiveImageType::aiQuaterLight, 0x00C3C70C, keys},
        {TActiveImageType::aiAddLight, 0x00FFFF30, keys},
        {TActiveImageType::aiFrameLight, A, {K, Shine, Shine, K}},
        {TActiveImageType::aiFrameLight2, A, {Shine, Shine, Shine, Shine}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        TGlyphPixels g = Small();
        ApplyActiveEffect(g, c.type, Shine);
        EXPECT_EQ(g.At(1, 1), c.picture);
        EXPECT_EQ(Row(g, 0), c.row0);
        EXPECT_EQ(g.At(0, 2), c.type == TActiveImageType::aiFrameLight2 ? Shine : K) << "bottom-left";
    }
    TGlyphPixels g = Small();
    ApplyActiveEffect(g, TActiveImageType::aiMaskLight, Shine);
    EXPECT_EQ(g.At(1, 1), A) << "1 + 1 is even";
    EXPECT_EQ(g.At(2, 1), Shine) << "2 + 1 is odd";
    EXPECT_EQ(g.At(1, 0), K) << "key pixels stay";
}

TEST(GlyphEffectsTest, DecorationEffectsTouchOnlyThePicture) {
    const std::uint32_t face = 0x00C0C0C0;
    struct Case {
        TDecorationImageType type;
        std::uint32_t at11, at21;
    };
    // Grey is the mean, (16 + 32 + 48) / 3 = 32 = 0x20. The blends move towards the face colour:
    // for red, (16 + 192) / 2 = 104 = 0x68, and (16 + 3 * 192) / 4 = 148 = 0x94. The mask turns
    // pixels with an odd x + y into key pixels, so they become transparent.
    const Case cases[] = {
        {TDecorationImageType::diDefault, A, A},
        {TDecorationImageType::diGrayscale, 0x00202020, 0x00202020},
        {TDecorationImageType::diAlphaHalfTrans, 0x00687078, 0x00687078},
        {TDecorationImageType::diAlphaQuaterTrans, 0x0094989C, 0x0094989C},
        {TDecorationImageType::diMaskTrans, A, K},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        TGlyphPixels g = Small();
        ApplyDecorationEffect(g, c.type, face);
        EXPECT_EQ(g.At(1, 1), c.at11);
        EXPECT_EQ(g.At(2, 1), c.at21);
        EXPECT_EQ(Row(g, 0), std::vector<std::uint32_t>(4, K));
    }
}

TEST(GlyphEffectsTest, CheckerboardsCoverGlyphsThatAreNotSquare) {
    for (const auto& [w, h] : std::vector<std::pair<int, int>>{{5, 3}, {2, 7}, {6, 6}}) {
        TGlyphPixels g(w, h, A);
        g.At(0, h - 1) = K;  // the key
        ApplyDecorationEffect(g, TDecorationImageType::diMaskTrans, 0);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (x != 0 || y != h - 1) {
                    EXPECT_EQ(g.At(x, y), (x + y) % 2 ? K : A) << w << "x" << h << " at " << x << "," << y;
                }
    }
}

TEST(GlyphEffectsTest, TheDisabledMaskMarksEdgesAndLeavesTheLastRowBlack) {
    const TGlyphPixels mask = DisabledEdgeMask(Small());
    const std::uint32_t W = 0x00FFFFFF, B = 0;
    // (x, y) turns white when (x + 1, y + 1) differs from it, (x - 1, y) when (x - 1, y + 1) does.
    EXPECT_EQ(Row(mask, 0), (std::vector<std::uint32_t>{W, W, W, B})) << "from the picture below";
    EXPECT_EQ(Row(mask, 1), (std::vector<std::uint32_t>{W, W, W, B})) << "from the key row below";
    EXPECT_EQ(Row(mask, 2), (std::vector<std::uint32_t>{B, B, B, B}));
}

TEST(GlyphEffectsTest, OneBitGlyphsTakeTheControlAndFontColours) {
    // Bits are read from the high end, 0xA0 being 1010 0000, and the second byte of each row is
    // padding. A set bit takes the first colour passed, a clear bit the second.
    const std::uint8_t bits[] = {0xA0, 0x00, 0x40, 0x00};  // rows of 2 bytes: 101..., 010...
    const TGlyphPixels g = MonochromeToPixels(3, 2, bits, 2, 0x00111111, 0x00222222);
    EXPECT_EQ(Row(g, 0), (std::vector<std::uint32_t>{0x111111, 0x222222, 0x111111}));
    EXPECT_EQ(Row(g, 1), (std::vector<std::uint32_t>{0x222222, 0x111111, 0x222222}));
}

TEST(GlyphEffectsTest, GradientsNeverReachTheirEndColour) {
    const TGlyphPixels across = Gradient(4, 2, 0x00000000, 0x00FF80FF, false);
    // Steps are divided by the length, not by the length less one, so the last of 4 pixels stands
    // at 3/4: 255 * 3 / 4 = 191 = 0xBF.
    EXPECT_EQ(Row(across, 0), (std::vector<std::uint32_t>{0x000000, 0x3F203F, 0x7F407F, 0xBF60BF}));
    EXPECT_EQ(Row(across, 1), Row(across, 0));
    const TGlyphPixels down = Gradient(2, 3, 0x00FF0000, 0x00000010, true);
    EXPECT_EQ(down.At(1, 0), 0x00FF0000u);
    EXPECT_EQ(down.At(0, 1), 0x00AA0005u) << "(0 - 255) * 1 / 3 truncates toward zero";
    EXPECT_EQ(down.At(0, 2), 0x0055000Au);
}

}  // namespace
