#include "annotation/fault_guard.h"

#include "base/text.h"

// The compiler has no __try, so a vectored handler sends the faulting thread back to its guard.
namespace zavu {
namespace {

// Not a stack overflow: recovering from one would leave the thread without its guard page.
constexpr DWORD kHardwareFaults[] = {
    EXCEPTION_ACCESS_VIOLATION,   EXCEPTION_DATATYPE_MISALIGNMENT, EXCEPTION_ILLEGAL_INSTRUCTION,
    EXCEPTION_INT_DIVIDE_BY_ZERO, EXCEPTION_INT_OVERFLOW,          EXCEPTION_IN_PAGE_ERROR,
    EXCEPTION_PRIV_INSTRUCTION,
};
constexpr DWORD kCppException = 0xE06D7363;

#ifdef _WIN64
void enterAsIfCalled(CONTEXT& context, ULONG_PTR function) {
    constexpr ULONG_PTR kStackAlignment = 16;
    context.Rsp = context.Rsp / kStackAlignment * kStackAlignment - sizeof(void*);
    context.Rip = function;
}

// Handlers are found through tables here, so abandoned frames leave nothing behind.
void* frameHandlers() {
    return nullptr;
}
void setFrameHandlers(void*) {}
#else
void enterAsIfCalled(CONTEXT& context, ULONG_PTR function) {
    context.Eip = function;
}

// The thread's chain of __try handlers, into which abandoned frames may have linked their own.
void* frameHandlers() {
    void* chain = nullptr;
    asm volatile("movl %%fs:0, %0" : "=r"(chain));
    return chain;
}
void setFrameHandlers(void* chain) {
    asm volatile("movl %0, %%fs:0" : : "r"(chain) : "memory");
}
#endif

// Not thread_local: the compiler's emulation of it allocates, which a fault handler must not do.
class ThreadSlot {
public:
    ThreadSlot() = default;
    ThreadSlot(const ThreadSlot&) = delete;
    ThreadSlot& operator=(const ThreadSlot&) = delete;
    ~ThreadSlot() { TlsFree(m_index); }

    void set(void* value) const { TlsSetValue(m_index, value); }
    void* get() const {
        // The thread may be one of the host's, between a failure and asking for its reason.
        const DWORD error = GetLastError();
        void* value = TlsGetValue(m_index);
        SetLastError(error);
        return value;
    }

private:
    DWORD m_index = TlsAlloc();
};

const ThreadSlot g_innermostGuard;

class Guard {
public:
    Guard() : m_outer(g_innermostGuard.get()), m_handler(AddVectoredExceptionHandler(0, onFault)) {
        g_innermostGuard.set(this);
    }
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;
    ~Guard() {
        g_innermostGuard.set(m_outer);
        if (m_handler) RemoveVectoredExceptionHandler(m_handler);
    }

    // Kept apart from its caller so that no live value is in a register across the jump.
    [[gnu::noinline]] std::optional<DWORD> run(const std::function<void()>& work) {
        if (__builtin_setjmp(m_resumePoint)) return current()->m_fault;
        work();
        return std::nullopt;
    }

private:
    static Guard* current() { return static_cast<Guard*>(g_innermostGuard.get()); }

    [[noreturn]] static void resume() {
        setFrameHandlers(current()->m_frameHandlers);
        __builtin_longjmp(current()->m_resumePoint, 1);
    }

    static LONG CALLBACK onFault(EXCEPTION_POINTERS* exception) {
        const DWORD code = exception->ExceptionRecord->ExceptionCode;
        if (!contains(kHardwareFaults, code) || !current()) return EXCEPTION_CONTINUE_SEARCH;
        current()->m_fault = code;
        enterAsIfCalled(*exception->ContextRecord, reinterpret_cast<ULONG_PTR>(&resume));
        return EXCEPTION_CONTINUE_EXECUTION;
    }

    void* m_outer;
    void* m_handler;
    void* m_frameHandlers = frameHandlers();
    void* m_resumePoint[5] = {};
    volatile DWORD m_fault = 0;
};

}  // namespace

std::optional<DWORD> runGuarded(const std::function<void()>& work) {
    try {
        return Guard().run(work);
    } catch (...) {
        return kCppException;
    }
}

}  // namespace zavu
