#pragma once
// A small sampling profiler for the benchmarks: while a Sampler lives, a thread of its own stops
// the measured thread every millisecond, walks its stack with the unwind tables and counts each
// function once per sample (inclusive). Report() prints the addresses of this program as
// offsets from its base, with the module name for the system's own; resolve them with
//   x86_64-w64-mingw32-addr2line -f -C -e build/bin/<Bench>.exe <offset + image base>
// (bench/resolve-samples.sh does it). Only built when ORB_BENCH_SAMPLE is set in the environment.

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

class Sampler {
public:
    explicit Sampler(const char* label) : m_label(label)
    {
        char flag[8];
        if (!GetEnvironmentVariableA("ORB_BENCH_SAMPLE", flag, sizeof(flag)))
            return;
        DuplicateHandle(GetCurrentProcess(), GetCurrentThread(), GetCurrentProcess(), &m_target, 0, FALSE,
                        DUPLICATE_SAME_ACCESS);
        m_thread = CreateThread(nullptr, 0, &Sampler::Run, this, 0, nullptr);
    }
    ~Sampler()
    {
        if (!m_thread)
            return;
        m_stop = true;
        WaitForSingleObject(m_thread, INFINITE);
        CloseHandle(m_thread);
        CloseHandle(m_target);
        Report();
    }

private:
    static DWORD WINAPI Run(void* self)
    {
        static_cast<Sampler*>(self)->Loop();
        return 0;
    }

    // Nothing is allocated while the thread is stopped: it may hold the heap's lock.
    void Loop()
    {
        while (!m_stop) {
            Sleep(1);
            if (SuspendThread(m_target) == static_cast<DWORD>(-1))
                continue;
            CONTEXT context = {};
            context.ContextFlags = CONTEXT_FULL;
            DWORD64 frames[64];
            int count = GetThreadContext(m_target, &context) ? Walk(context, frames, 64) : 0;
            ResumeThread(m_target);
            if (count > 0)
                Count(frames, count);
        }
    }

    // The start of each function on the stack, innermost first.
    static int Walk(CONTEXT context, DWORD64* frames, int capacity)
    {
        int count = 0;
        for (int depth = 0; depth < capacity && context.Rip; ++depth) {
            DWORD64 base = 0;
            PRUNTIME_FUNCTION function = RtlLookupFunctionEntry(context.Rip, &base, nullptr);
            frames[count++] = function ? base + function->BeginAddress : context.Rip;
            if (!function) {
                if (depth > 0)
                    break;
                context.Rip = *reinterpret_cast<DWORD64*>(context.Rsp);
                context.Rsp += 8;
                continue;
            }
            void* handlerData = nullptr;
            DWORD64 establisher = 0;
            RtlVirtualUnwind(UNW_FLAG_NHANDLER, base, context.Rip, function, &context, &handlerData, &establisher,
                             nullptr);
        }
        return count;
    }

    void Count(const DWORD64* frames, int count)
    {
        ++m_samples;
        ++m_leaf[frames[0]];
        for (int i = 0; i < count; ++i) {
            if (std::find(frames, frames + i, frames[i]) == frames + i)
                ++m_inclusive[frames[i]];
        }
    }

    void Report()
    {
        std::vector<std::pair<long, DWORD64>> order;
        for (const auto& [address, count] : m_inclusive)
            order.emplace_back(count, address);
        std::sort(order.rbegin(), order.rend());
        printf("SAMPLES %s: %ld\n", m_label, m_samples);
        HMODULE self = GetModuleHandleA(nullptr);
        for (size_t i = 0; i < order.size() && i < 60; ++i) {
            DWORD64 address = order[i].second;
            HMODULE module = nullptr;
            GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                               reinterpret_cast<LPCSTR>(address), &module);
            char name[MAX_PATH] = "?";
            if (module && module != self) {
                GetModuleFileNameA(module, name, MAX_PATH);
            } else {
                snprintf(name, sizeof(name), "self");
            }
            const char* shortName = strrchr(name, '\\') ? strrchr(name, '\\') + 1 : name;
            long leaf = m_leaf.count(address) ? m_leaf[address] : 0;
            printf("SAMPLE %5.1f%% %5.1f%% %s 0x%llx\n", 100.0 * order[i].first / m_samples, 100.0 * leaf / m_samples,
                   shortName,
                   static_cast<unsigned long long>(module ? address - reinterpret_cast<DWORD64>(module) : address));
        }
        fflush(stdout);
    }

    const char* m_label;
    HANDLE m_target = nullptr;
    HANDLE m_thread = nullptr;
    std::atomic<bool> m_stop{false};
    long m_samples = 0;
    std::map<DWORD64, long> m_inclusive;
    std::map<DWORD64, long> m_leaf;
};
