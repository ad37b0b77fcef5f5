// Image files through the Windows Imaging Component: PNG out, and in whatever WIC decodes (PNG,
// BMP, ICO, ...).

#include "platform/gdi/Png.h"
#include "platform/file/win32/WidePath.h"

#include <filesystem>
#include <fstream>

#include "platform/gdi/win32/SystemHeaders.h"
#include <wincodec.h>

namespace kestrin::gdi {

namespace {

// A COM pointer released when it goes.
template <typename T>
class Com {
  public:
    Com() = default;
    // Releases only a pointer it holds, so a Com left empty by a failed call costs nothing.
    ~Com() {
        if (ptr_) ptr_->Release();
    }
    Com(const Com&) = delete;
    Com& operator=(const Com&) = delete;
    T* operator->() const { return ptr_; }
    T* get() const { return ptr_; }
    // The slot for a COM out-parameter; it overwrites without releasing, so each Com is filled
    // once.
    T** out() { return &ptr_; }
    explicit operator bool() const { return ptr_ != nullptr; }

  private:
    T* ptr_ = nullptr;
};

// WIC's factory for this thread; COM is started on it when nobody has yet.
bool Factory(Com<IWICImagingFactory>& factory) {
    // COM is initialised on the calling thread as a single-threaded apartment before every factory
    // creation.
    const HRESULT init = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    (void)init; // S_FALSE or RPC_E_CHANGED_MODE: COM runs on this thread already.
    return SUCCEEDED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                      IID_IWICImagingFactory, reinterpret_cast<void**>(factory.out())));
}

// The canvas's pixels are WIC's 32bppBGRA with an opaque alpha byte.
bool WriteFrame(IWICBitmapEncoder* encoder, const Canvas& canvas) {
    Com<IWICBitmapFrameEncode> frame;
    if (FAILED(encoder->CreateNewFrame(frame.out(), nullptr)) || FAILED(frame->Initialize(nullptr))) return false;
    const auto width = static_cast<UINT>(canvas.Width());
    const auto height = static_cast<UINT>(canvas.Height());
    WICPixelFormatGUID format = GUID_WICPixelFormat32bppBGR;
    // SetPixelFormat may replace the format with one the encoder supports, so anything but
    // 32bppBGR, whose fourth byte is ignored, is refused rather than written in the wrong layout.
    if (FAILED(frame->SetSize(width, height)) || FAILED(frame->SetPixelFormat(&format))) return false;
    if (format != GUID_WICPixelFormat32bppBGR) return false;
    auto* bits = reinterpret_cast<BYTE*>(const_cast<std::uint32_t*>(canvas.Bits()));
    const UINT stride = static_cast<UINT>(canvas.Stride()) * 4;
    return SUCCEEDED(frame->WritePixels(height, stride, stride * height, bits)) && SUCCEEDED(frame->Commit());
}

std::vector<std::uint8_t> StreamBytes(IStream* stream) {
    STATSTG stat{};
    // The stream's size is its whole length; STATFLAG_NONAME skips its name.
    if (FAILED(stream->Stat(&stat, STATFLAG_NONAME))) return {};
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(stat.cbSize.QuadPart));
    LARGE_INTEGER start{};
    ULONG read = 0;
    // Reading starts from the beginning whatever the current position, and a short read gives
    // nothing.
    if (FAILED(stream->Seek(start, STREAM_SEEK_SET, nullptr)) ||
        FAILED(stream->Read(bytes.data(), static_cast<ULONG>(bytes.size()), &read)) || read != bytes.size())
        return {};
    return bytes;
}

} // namespace

std::vector<std::uint8_t> EncodePng(const Canvas& canvas) {
    Com<IWICImagingFactory> factory;
    Com<IStream> stream;
    Com<IWICBitmapEncoder> encoder;
    // Each step runs only if the earlier ones succeeded, and whatever was created is released by
    // its Com on return. The encoder's Commit finishes the PNG before its bytes are read.
    if (canvas.Empty() || !Factory(factory) || FAILED(CreateStreamOnHGlobal(nullptr, TRUE, stream.out())) ||
        FAILED(factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, encoder.out())) ||
        FAILED(encoder->Initialize(stream.get(), WICBitmapEncoderNoCache)) || !WriteFrame(encoder.get(), canvas) ||
        FAILED(encoder->Commit()))
        return {};
    return StreamBytes(stream.get());
}

bool SavePng(const Canvas& canvas, const std::string& path) {
    // The whole PNG is made in memory first, so a failed encoding leaves the file untouched.
    const std::vector<std::uint8_t> bytes = EncodePng(canvas);
    if (bytes.empty()) return false;
    // The UTF-8 path is converted to UTF-16 to open the file, and any existing file is truncated.
    std::ofstream out(std::filesystem::path(file::win32::Utf16Of(path)), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out.flush());
}

std::optional<Canvas> DecodeImage(std::span<const std::uint8_t> data, std::vector<std::uint8_t>* alpha) {
    Com<IWICImagingFactory> factory;
    Com<IWICStream> stream;
    Com<IWICBitmapDecoder> decoder;
    Com<IWICBitmapFrameDecode> frame;
    Com<IWICFormatConverter> converter;
    // The WIC stream reads the caller's bytes in place, only frame 0 is decoded, and the converter
    // produces 32bppBGRA.
    if (data.empty() || !Factory(factory) || FAILED(factory->CreateStream(stream.out())) ||
        FAILED(stream->InitializeFromMemory(const_cast<BYTE*>(data.data()), static_cast<DWORD>(data.size()))) ||
        FAILED(factory->CreateDecoderFromStream(stream.get(), nullptr, WICDecodeMetadataCacheOnDemand,
                                                decoder.out())) ||
        FAILED(decoder->GetFrame(0, frame.out())) || FAILED(factory->CreateFormatConverter(converter.out())) ||
        FAILED(converter->Initialize(frame.get(), GUID_WICPixelFormat32bppBGRA, WICBitmapDitherTypeNone, nullptr,
                                     0.0, WICBitmapPaletteTypeCustom)))
        return std::nullopt;
    UINT width = 0, height = 0;
    // An image without pixels counts as a failure, not as an empty canvas.
    if (FAILED(converter->GetSize(&width, &height)) || width == 0 || height == 0) return std::nullopt;
    Canvas canvas(static_cast<int>(width), static_cast<int>(height));
    const UINT stride = width * 4;
    if (FAILED(converter->CopyPixels(nullptr, stride, stride * height, reinterpret_cast<BYTE*>(canvas.Bits()))))
        return std::nullopt;
    if (alpha) alpha->resize(static_cast<std::size_t>(width) * height);
    std::uint32_t* pixels = canvas.Bits();
    for (std::size_t i = 0; i < static_cast<std::size_t>(width) * height; ++i) {
        // Alpha is taken before the top byte is forced to 0xFF, which would overwrite it.
        if (alpha) (*alpha)[i] = static_cast<std::uint8_t>(pixels[i] >> 24);
        pixels[i] |= 0xFF000000u;
    }
    return canvas;
}

} // namespace kestrin::gdi
