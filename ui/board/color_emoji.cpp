#include "ui/board/color_emoji.h"

#include <d2d1.h>
#include <dwrite.h>
#include <wrl/client.h>

#include <utility>

#include "base/text.h"
#include "ui/toolkit/fonts.h"
#include "ui/toolkit/geometry.h"
#include "ui/toolkit/process.h"

namespace zavu {
namespace {

using Microsoft::WRL::ComPtr;

constexpr wchar_t kEmojiFace[] = L"Segoe UI Emoji";

ComPtr<ID2D1DCRenderTarget> createRenderTarget() {
    static const auto createFactory =
        systemFunction<HRESULT WINAPI(D2D1_FACTORY_TYPE, REFIID, const D2D1_FACTORY_OPTIONS*,
                                      void**)>(L"d2d1.dll", "D2D1CreateFactory");
    ComPtr<ID2D1Factory> factory;
    if (!createFactory ||
        FAILED(createFactory(D2D1_FACTORY_TYPE_SINGLE_THREADED, __uuidof(ID2D1Factory), nullptr,
                             reinterpret_cast<void**>(factory.GetAddressOf())))) {
        return nullptr;
    }
    // The caller has scaled everything already: one unit must be one pixel.
    const D2D1_RENDER_TARGET_PROPERTIES properties{
        .type = D2D1_RENDER_TARGET_TYPE_DEFAULT,
        .pixelFormat = {DXGI_FORMAT_B8G8R8A8_UNORM, D2D1_ALPHA_MODE_PREMULTIPLIED},
        .dpiX = Dpi::kDesign,
        .dpiY = Dpi::kDesign};
    ComPtr<ID2D1DCRenderTarget> target;
    factory->CreateDCRenderTarget(&properties, target.GetAddressOf());
    return target;
}

ComPtr<IDWriteFactory> createTextFactory() {
    static const auto createFactory =
        systemFunction<HRESULT WINAPI(DWRITE_FACTORY_TYPE, REFIID, IUnknown**)>(
            L"dwrite.dll", "DWriteCreateFactory");
    ComPtr<IDWriteFactory> factory;
    if (createFactory) {
        createFactory(DWRITE_FACTORY_TYPE_SHARED, __uuidof(IDWriteFactory),
                      reinterpret_cast<IUnknown**>(factory.GetAddressOf()));
    }
    return factory;
}

D2D1_COLOR_F toDirect2D(COLORREF colour) {
    return {GetRValue(colour) / 255.0f, GetGValue(colour) / 255.0f, GetBValue(colour) / 255.0f, 1};
}

}  // namespace

struct ColorEmojiPainter::Direct2D {
    ComPtr<ID2D1DCRenderTarget> target = createRenderTarget();
    ComPtr<IDWriteFactory> textFactory = createTextFactory();
    ComPtr<IDWriteTextFormat> format;

    static std::unique_ptr<Direct2D> create() {
        constexpr float kAnySize = 14;
        if (!isFontInstalled(kEmojiFace)) return nullptr;
        auto direct2d = std::make_unique<Direct2D>();
        if (!direct2d->target || !direct2d->textFactory ||
            FAILED(direct2d->textFactory->CreateTextFormat(
                kEmojiFace, nullptr, DWRITE_FONT_WEIGHT_NORMAL, DWRITE_FONT_STYLE_NORMAL,
                DWRITE_FONT_STRETCH_NORMAL, kAnySize, L"", direct2d->format.GetAddressOf()))) {
            return nullptr;
        }
        direct2d->format->SetTextAlignment(DWRITE_TEXT_ALIGNMENT_CENTER);
        direct2d->format->SetParagraphAlignment(DWRITE_PARAGRAPH_ALIGNMENT_CENTER);
        return direct2d;
    }

    ComPtr<IDWriteTextLayout> layOut(std::string_view text, SIZE box, int size) const {
        const std::wstring wide = toWide(text);
        const auto length = static_cast<UINT32>(wide.size());
        ComPtr<IDWriteTextLayout> layout;
        if (SUCCEEDED(textFactory->CreateTextLayout(
                wide.c_str(), length, format.Get(), static_cast<float>(box.cx),
                static_cast<float>(box.cy), layout.GetAddressOf()))) {
            layout->SetFontSize(static_cast<float>(size), {0, length});
        }
        return layout;
    }
};

ColorEmojiPainter::ColorEmojiPainter() = default;
ColorEmojiPainter::~ColorEmojiPainter() = default;

bool ColorEmojiPainter::drawColorEmoji(HDC dc, const RECT& rect, std::string_view text, int size,
                                       COLORREF background, COLORREF ink) {
    if (!std::exchange(m_triedSetUp, true)) m_direct2d = Direct2D::create();
    if (!m_direct2d || text.empty()) return false;

    ID2D1DCRenderTarget& target = *m_direct2d->target.Get();
    const ComPtr<IDWriteTextLayout> layout = m_direct2d->layOut(text, sizeOf(rect), size);
    const D2D1_COLOR_F brushColour = toDirect2D(ink);
    ComPtr<ID2D1SolidColorBrush> brush;
    if (!layout || FAILED(target.BindDC(dc, &rect)) ||
        FAILED(target.CreateSolidColorBrush(&brushColour, nullptr, brush.GetAddressOf()))) {
        return false;
    }
    target.BeginDraw();
    target.Clear(toDirect2D(background));
    target.DrawTextLayout({0, 0}, layout.Get(), brush.Get(),
                          D2D1_DRAW_TEXT_OPTIONS_ENABLE_COLOR_FONT);
    const HRESULT result = target.EndDraw();
    // A change of display or driver loses the target; the next call makes another.
    if (result == static_cast<HRESULT>(D2DERR_RECREATE_TARGET)) m_triedSetUp = false;
    return SUCCEEDED(result);
}

}  // namespace zavu
