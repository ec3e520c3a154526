// The do-nothing entry every request table starts with: whatever the entry's
// signature, it ignores its arguments and answers a zero value (0, false,
// null).
#pragma once

template <typename Entry>
struct RequestStub;
template <typename R, typename... A>
struct RequestStub<R (*)(A...)> {
    static R Do(A...) { return R(); }
};
#ifndef _WIN64
#ifdef _WIN32
// 32-bit window procedures are stdcall.
template <typename R, typename... A>
struct RequestStub<R(__stdcall*)(A...)> {
    static R __stdcall Do(A...) { return R(); }
};
#endif
#endif

