// JPEG XL files for the reader's tests, written by the library's own encoder from samples the
// test gives, and a bit writer for hand-made headers.
#pragma once

#include <jxl/encode.h>
#include <jxl/encode_cxx.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace jxl_test {

struct Picture {
    std::uint32_t width = 1;
    std::uint32_t height = 1;
    std::uint32_t channels = 3; // 1 grey, 2 grey and alpha, 3 RGB, 4 RGBA
    std::uint32_t bits = 8;     // 8, or 16 (samples up to 65535)
    // Interleaved samples, top row first; an animation's frames one after the other.
    std::vector<std::uint16_t> samples = {};
    std::uint32_t frames = 1;
    bool lossless = true;
    bool progressive = false; // lossless in passes (the responsive mode)
    bool container = false;
    std::uint32_t orientation = 1;
    std::vector<std::uint8_t> icc = {}; // none: sRGB, or linear sRGB with linear set
    bool linear = false;
};

inline void SetColours(JxlEncoder* encoder, const Picture& p) {
    if (!p.icc.empty()) {
        JxlEncoderSetICCProfile(encoder, p.icc.data(), p.icc.size());
        return;
    }
    JxlColorEncoding colours;
    const JXL_BOOL grey = p.channels < 3 ? JXL_TRUE : JXL_FALSE;
    if (p.linear)
        JxlColorEncodingSetToLinearSRGB(&colours, grey);
    else
        JxlColorEncodingSetToSRGB(&colours, grey);
    JxlEncoderSetColorEncoding(encoder, &colours);
}

inline bool SetHeader(JxlEncoder* encoder, const Picture& p) {
    JxlBasicInfo info;
    JxlEncoderInitBasicInfo(&info);
    info.xsize = p.width;
    info.ysize = p.height;
    info.bits_per_sample = p.bits;
    info.num_color_channels = p.channels < 3 ? 1 : 3;
    const bool alpha = p.channels % 2 == 0;
    info.alpha_bits = alpha ? p.bits : 0;
    info.num_extra_channels = alpha ? 1 : 0;
    info.uses_original_profile = p.lossless ? JXL_TRUE : JXL_FALSE;
    info.orientation = static_cast<JxlOrientation>(p.orientation);
    if (p.frames > 1) {
        info.have_animation = JXL_TRUE;
        info.animation.tps_numerator = 10;
        info.animation.tps_denominator = 1;
    }
    return JxlEncoderUseContainer(encoder, p.container ? JXL_TRUE : JXL_FALSE) == JXL_ENC_SUCCESS &&
           JxlEncoderSetBasicInfo(encoder, &info) == JXL_ENC_SUCCESS;
}

inline bool AddFrames(JxlEncoder* encoder, const Picture& p) {
    JxlEncoderFrameSettings* settings = JxlEncoderFrameSettingsCreate(encoder, nullptr);
    JxlEncoderSetFrameLossless(settings, p.lossless ? JXL_TRUE : JXL_FALSE);
    if (!p.lossless)
        JxlEncoderSetFrameDistance(settings, 0.5f);
    if (p.progressive)
        JxlEncoderFrameSettingsSetOption(settings, JXL_ENC_FRAME_SETTING_RESPONSIVE, 1);
    const JxlPixelFormat format = {p.channels, p.bits == 8 ? JXL_TYPE_UINT8 : JXL_TYPE_UINT16,
                                   JXL_NATIVE_ENDIAN, 0};
    const std::size_t count = std::size_t{p.width} * p.height * p.channels;
    for (std::uint32_t f = 0; f < p.frames; ++f) {
        std::vector<std::uint8_t> bytes;
        for (std::size_t i = 0; i < count; ++i) {
            const std::uint16_t v = p.samples[f * count + i];
            if (p.bits == 8) {
                bytes.push_back(static_cast<std::uint8_t>(v));
            } else {
                bytes.resize(bytes.size() + 2);
                std::memcpy(&bytes[bytes.size() - 2], &v, 2);
            }
        }
        if (p.frames > 1) {
            JxlFrameHeader header;
            JxlEncoderInitFrameHeader(&header);
            header.duration = 1;
            JxlEncoderSetFrameHeader(settings, &header);
        }
        if (JxlEncoderAddImageFrame(settings, &format, bytes.data(), bytes.size()) !=
            JXL_ENC_SUCCESS)
            return false;
    }
    JxlEncoderCloseInput(encoder);
    return true;
}

// The picture as a JPEG XL file; empty when the encoder refuses it.
inline std::string Encode(const Picture& p) {
    const JxlEncoderPtr encoder = JxlEncoderMake(nullptr);
    if (!SetHeader(encoder.get(), p))
        return {};
    SetColours(encoder.get(), p);
    if (!AddFrames(encoder.get(), p))
        return {};
    std::string file(4096, '\0');
    std::size_t used = 0;
    for (;;) {
        auto* next = reinterpret_cast<std::uint8_t*>(file.data() + used);
        std::size_t room = file.size() - used;
        const JxlEncoderStatus status = JxlEncoderProcessOutput(encoder.get(), &next, &room);
        used = file.size() - room;
        if (status == JXL_ENC_SUCCESS)
            return file.substr(0, used);
        if (status != JXL_ENC_NEED_MORE_OUTPUT)
            return {};
        file.resize(file.size() * 2);
    }
}

// Fields packed least significant bit first, as a codestream's header holds them.
class BitWriter {
  public:
    BitWriter& Put(std::uint64_t value, int width) {
        for (int i = 0; i < width; ++i, ++count_) {
            if (count_ % 8 == 0)
                bytes_ += '\0';
            bytes_.back() = static_cast<char>(bytes_.back() | ((value >> i & 1) << (count_ % 8)));
        }
        return *this;
    }
    const std::string& Bytes() const { return bytes_; }

  private:
    std::string bytes_;
    int count_ = 0;
};

// A bare codestream's signature and size header for width x height (each 1 to 2 ^ 18, as
// the 18-bit form of the size fields holds them) and default metadata, with nothing after.
inline std::string Header(std::uint32_t width, std::uint32_t height) {
    BitWriter bits;
    bits.Put(0xFF, 8).Put(0x0A, 8);
    bits.Put(0, 1);                     // not a small size
    bits.Put(2, 2).Put(height - 1, 18); // height
    bits.Put(0, 3);                     // no ratio: the width follows
    bits.Put(2, 2).Put(width - 1, 18);
    bits.Put(1, 1); // default metadata
    return bits.Bytes();
}

} // namespace jxl_test
