#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace kestrin::engine {

using Sha256Digest = std::array<std::uint8_t, 32>;

// SHA-256 of a stream of bytes, computed by the system's maintained cryptographic library
// (OpenSSL's EVP on Linux, CNG on Windows). This file and its two implementations are the only
// places that know which.
class Sha256 {
  public:
    Sha256();
    ~Sha256();
    Sha256(const Sha256&) = delete;
    Sha256& operator=(const Sha256&) = delete;

    void add(const void* data, std::size_t size);
    // The digest of everything added since the start or the last finish; starts over.
    Sha256Digest finish();

  private:
    struct State;
    std::unique_ptr<State> mState;
};

} // namespace kestrin::engine
