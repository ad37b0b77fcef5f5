#include "engine/Sha256.h"

// windows.h first: bcrypt.h uses its types.
#include <windows.h>

#include <bcrypt.h>

#include <cstdlib>
#include <new>

namespace kestrin::engine {

struct Sha256::State {
    BCRYPT_ALG_HANDLE algorithm = nullptr;
    BCRYPT_HASH_HANDLE hash = nullptr;
};

namespace {

// A digest of bytes in memory fails only when the system cannot hash at all: no run could go
// on, and going on would report checksums that were never computed.
void require(NTSTATUS status) {
    if (!BCRYPT_SUCCESS(status)) std::abort();
}

} // namespace

Sha256::Sha256() : mState(std::make_unique<State>()) {
    require(BCryptOpenAlgorithmProvider(&mState->algorithm, BCRYPT_SHA256_ALGORITHM, nullptr, 0));
    require(BCryptCreateHash(mState->algorithm, &mState->hash, nullptr, 0, nullptr, 0, 0));
}

Sha256::~Sha256() {
    if (mState->hash) BCryptDestroyHash(mState->hash);
    if (mState->algorithm) BCryptCloseAlgorithmProvider(mState->algorithm, 0);
}

void Sha256::add(const void* data, std::size_t size) {
    auto bytes = static_cast<PUCHAR>(const_cast<void*>(data));
    while (size > 0) {
        ULONG step = size > 0x40000000 ? 0x40000000 : static_cast<ULONG>(size);
        require(BCryptHashData(mState->hash, bytes, step, 0));
        bytes += step;
        size -= step;
    }
}

Sha256Digest Sha256::finish() {
    Sha256Digest digest{};
    require(BCryptFinishHash(mState->hash, digest.data(), static_cast<ULONG>(digest.size()), 0));
    // A finished hash object cannot take more bytes: the next digest starts on a new one.
    BCryptDestroyHash(mState->hash);
    mState->hash = nullptr;
    require(BCryptCreateHash(mState->algorithm, &mState->hash, nullptr, 0, nullptr, 0, 0));
    return digest;
}

} // namespace kestrin::engine
