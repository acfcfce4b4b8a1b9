// State that lives "for the process", yet can be torn down so that one test binary can play out a restart.
#pragma once

namespace Engine {
namespace Detail {

template <class T>
inline T* processWideInstance = nullptr;

void AtProcessEnd(void (*destroy)());

template <class T>
[[gnu::noinline]] T& CreateProcessWide() {
    processWideInstance<T> = new T();
    AtProcessEnd([] {
        delete processWideInstance<T>;
        processWideInstance<T> = nullptr;
    });
    return *processWideInstance<T>;
}

}  // namespace Detail

/// The one `T` of the process, made on first use. Main thread only.
template <class T>
T& ProcessWide() {
    T* instance = Detail::processWideInstance<T>;
    return instance ? *instance : Detail::CreateProcessWide<T>();
}

/// Destroys all process-wide state, latest first. The runtime calls it as its last act.
void EndProcessWideState();

}  // namespace Engine
