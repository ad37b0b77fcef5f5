#include "engine/Sha256.h"

#include <openssl/evp.h>

#include <cstdlib>
#include <new>

namespace kestrin::engine {

struct Sha256::State {
    EVP_MD_CTX* context = nullptr;
};

namespace {

// A digest of bytes in memory fails only when the library is unusable (no SHA-256 at all): no
// run could go on, and going on would report checksums that were never computed.
void require(int result) {
    if (result != 1) std::abort();
}

} // namespace

Sha256::Sha256() : mState(std::make_unique<State>()) {
    mState->context = EVP_MD_CTX_new();
    if (!mState->context) throw std::bad_alloc();
    require(EVP_DigestInit_ex(mState->context, EVP_sha256(), nullptr));
}

Sha256::~Sha256() {
    EVP_MD_CTX_free(mState->context);
}

void Sha256::add(const void* data, std::size_t size) {
    require(EVP_DigestUpdate(mState->context, data, size));
}

Sha256Digest Sha256::finish() {
    Sha256Digest digest{};
    unsigned int length = 0;
    require(EVP_DigestFinal_ex(mState->context, digest.data(), &length));
    if (length != digest.size()) std::abort();
    require(EVP_DigestInit_ex(mState->context, EVP_sha256(), nullptr));
    return digest;
}

} // namespace kestrin::engine
