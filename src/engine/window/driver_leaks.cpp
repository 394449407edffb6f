// Mesa keeps a few allocations for good. They would count as leaks once its library is unloaded, and by then no
// suppression could name it, so under the leak checker no library is ever unloaded.
#if __has_feature(address_sanitizer)

extern "C" int dlclose(void* /*library*/) noexcept {
    return 0;
}

#endif
