#include "decode/heif/heif_stream_headers.h"

namespace {

// Reads bits from the front of bytes, most significant first; in an HEVC NAL unit, a 3 after
// two zero bytes is an emulation prevention byte, not data, and is passed over.
class BitReader {
  public:
    BitReader(Bytes bytes, bool nal) : bytes_(bytes), nal_(nal) {}

    std::uint64_t Bits(int count) {
        std::uint64_t value = 0;
        for (int i = 0; i < count; ++i)
            value = value << 1 | Bit();
        return value;
    }
    // An Exp-Golomb code (HEVC's ue(v)); at most 32 leading zeros.
    std::uint64_t Golomb() {
        int zeros = 0;
        while (ok_ && Bit() == 0)
            if (++zeros > 32)
                ok_ = false;
        return ok_ ? (std::uint64_t{1} << zeros) - 1 + Bits(zeros) : 0;
    }
    bool Ok() const { return ok_; }

  private:
    std::uint32_t Bit() {
        if (bit_ == 0 && !NextByte())
            return 0;
        --bit_;
        return (byte_ >> bit_) & 1u;
    }
    bool NextByte() {
        if (nal_ && zeros_ >= 2 && at_ < bytes_.size() && bytes_[at_] == 3) {
            ++at_;
            zeros_ = 0;
        }
        if (at_ >= bytes_.size()) {
            ok_ = false;
            return false;
        }
        byte_ = bytes_[at_++];
        zeros_ = byte_ == 0 ? zeros_ + 1 : 0;
        bit_ = 8;
        return true;
    }

    Bytes bytes_;
    bool nal_;
    std::size_t at_ = 0;
    std::uint32_t byte_ = 0;
    int bit_ = 0;
    int zeros_ = 0;
    bool ok_ = true;
};

constexpr std::uint64_t kSpsNalType = 33;
constexpr int kProfileBits = 88; // a profile's space, tier, idc, flags and constraints
constexpr int kLevelBits = 8;

void SkipProfileTierLevel(BitReader& bits, int subLayers) {
    bits.Bits(kProfileBits + kLevelBits);
    bool profile[8] = {};
    bool level[8] = {};
    for (int i = 0; i < subLayers; ++i) {
        profile[i] = bits.Bits(1) != 0;
        level[i] = bits.Bits(1) != 0;
    }
    if (subLayers > 0)
        bits.Bits(2 * (8 - subLayers));
    for (int i = 0; i < subLayers; ++i)
        bits.Bits((profile[i] ? kProfileBits : 0) + (level[i] ? kLevelBits : 0));
}

constexpr std::uint64_t kSequenceHeaderObu = 1;

void SkipTimingAndModels(BitReader& bits) {
    const bool timing = bits.Bits(1) != 0;
    bool models = false;
    int delayBits = 0;
    if (timing) {
        bits.Bits(64); // units in a display tick, time scale
        if (bits.Bits(1) != 0)
            bits.Golomb(); // ticks per picture, AV1's uvlc()
        models = bits.Bits(1) != 0;
        if (models) {
            delayBits = static_cast<int>(bits.Bits(5)) + 1;
            bits.Bits(32 + 5 + 5); // decoding tick, removal and presentation time lengths
        }
    }
    const bool displayDelay = bits.Bits(1) != 0;
    const int points = static_cast<int>(bits.Bits(5)) + 1;
    for (int i = 0; i < points && bits.Ok(); ++i) {
        bits.Bits(12); // operating point idc
        if (bits.Bits(5) > 7)
            bits.Bits(1); // tier
        if (models && bits.Bits(1) != 0)
            bits.Bits(2 * delayBits + 1); // decoder and encoder buffer delays, low delay
        if (displayDelay && bits.Bits(1) != 0)
            bits.Bits(4);
    }
}

} // namespace

bool HevcSpsSize(Bytes nal, CodedSize* size) {
    BitReader bits(nal, true);
    bits.Bits(1);
    if (bits.Bits(6) != kSpsNalType)
        return false;
    bits.Bits(6 + 3); // layer id, temporal id
    bits.Bits(4);     // video parameter set id
    const int subLayers = static_cast<int>(bits.Bits(3));
    bits.Bits(1);
    SkipProfileTierLevel(bits, subLayers);
    bits.Golomb(); // sequence parameter set id
    if (bits.Golomb() == 3)
        bits.Bits(1); // separate colour planes
    const std::uint64_t width = bits.Golomb();
    const std::uint64_t height = bits.Golomb();
    if (!bits.Ok())
        return false;
    *size = {width, height};
    return true;
}

bool Av1SequenceHeaderSize(Bytes payload, CodedSize* size) {
    BitReader bits(payload, false);
    bits.Bits(3 + 1); // profile, still picture
    if (bits.Bits(1) != 0)
        bits.Bits(5); // the level of a reduced still picture header
    else
        SkipTimingAndModels(bits);
    const int widthBits = static_cast<int>(bits.Bits(4)) + 1;
    const int heightBits = static_cast<int>(bits.Bits(4)) + 1;
    const std::uint64_t width = bits.Bits(widthBits) + 1;
    const std::uint64_t height = bits.Bits(heightBits) + 1;
    if (!bits.Ok())
        return false;
    *size = {width, height};
    return true;
}

bool Av1ObusSize(Bytes obus, CodedSize* size) {
    BoxCursor cursor(obus);
    while (!cursor.Rest().empty()) {
        const std::uint32_t header = cursor.U8();
        if ((header & 0x04u) != 0)
            cursor.U8(); // extension
        if ((header & 0x02u) == 0)
            return false; // no size field: the rest is one OBU of unknown length
        std::uint64_t length = 0;
        for (int i = 0; i < 8; ++i) {
            const std::uint32_t byte = cursor.U8();
            length |= static_cast<std::uint64_t>(byte & 0x7fu) << (7 * i);
            if ((byte & 0x80u) == 0)
                break;
        }
        const Bytes payload = cursor.Take(length);
        if (!cursor.Ok())
            return false;
        if (((header >> 3) & 0x0fu) == kSequenceHeaderObu)
            return Av1SequenceHeaderSize(payload, size);
    }
    return false;
}
