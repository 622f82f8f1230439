/*
 * Offers the thread's keys to a registered key event sink and keeps those that it eats from the
 * focused control. Depending on the key path, either the message hook or the keyboard hook passes
 * a key to isEaten, which finds the editor's context, applies the current quirk and calls the
 * sink. The message hook also runs waiting sessions, and a third hook reports when the application
 * is activated or deactivated. The hook procedures reach the object through g_framework, which the
 * constructor sets before the thread can retrieve its next message.
 */
#include "tools/text_host/framework.h"

#include <algorithm>

#include "base/system.h"
#include "tools/text_host/keyboard.h"

namespace zavu::host {
namespace {

Framework* g_framework = nullptr;  // A hook procedure has no other way to its object.

HHOOK hookThisThread(int kind, HOOKPROC procedure) {
    // The module handle may be null because the procedure is in this process and the hook covers
    // just one of its threads.
    return SetWindowsHookExW(kind, procedure, nullptr, GetCurrentThreadId());
}

bool isKeyDown(const MSG& message) {
    return message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN;
}

bool isKeyUp(const MSG& message) {
    return message.message == WM_KEYUP || message.message == WM_SYSKEYUP;
}

// An open menu reads the keys while the focus stays on the control, so the focus alone would not
// show that they are meant for the menu. If the query fails, no menu is assumed.
bool isMenuOpen() {
    GUITHREADINFO thread{.cbSize = sizeof thread};
    return GetGUIThreadInfo(GetCurrentThreadId(), &thread) && (thread.flags & GUI_INMENUMODE);
}

}  // namespace

KeyPath chosenKeyPath() {
    return environmentValue("ZAVU_HOST_KEY_PATH") == "keyboard-hook" ? KeyPath::KeyboardHook
                                                                     : KeyPath::MessageHook;
}

bool releasesShown() {
    return environmentValue("ZAVU_HOST_KEY_RELEASES") != "hidden";
}

Framework::Framework(KeyPath keyPath, bool showsReleases)
    : m_keyPath(keyPath),
      m_showsReleases(showsReleases),
      m_messageHook(hookThisThread(WH_GETMESSAGE, messageHook)),
      m_sentMessageHook(hookThisThread(WH_CALLWNDPROC, sentMessageHook)) {
    if (keyPath == KeyPath::KeyboardHook)
        m_keyboardHook = hookThisThread(WH_KEYBOARD, keyboardHook);
    g_framework = this;
}

Framework::~Framework() {
    // The hooks go first, so that none of them can call into contexts that are being taken down.
    if (m_keyboardHook) UnhookWindowsHookEx(m_keyboardHook);
    UnhookWindowsHookEx(m_messageHook);
    UnhookWindowsHookEx(m_sentMessageHook);
    for (const auto& context : m_contexts) context->dropWaitingSessions();
}

Editor& Framework::openEditor(ControlKind kind) {
    return m_contexts.emplace_back(new Context(kind, m_quirk))->editor();
}

void Framework::setQuirk(Quirk quirk) {
    m_quirk = quirk;
    runWaitingSessions();
}

void Framework::notifyForeground(bool gained) {
    for (const auto& [client, sink] : m_sinks) sink->OnSetFocus(gained);
}

HRESULT Framework::GetFocus(ITfDocumentMgr** document) {
    // The global function is meant here; without the colons the name would find this method.
    return handOut(m_quirk == Quirk::HasNoContext ? nullptr : contextOf(::GetFocus()), document);
}

HRESULT Framework::AdviseKeyEventSink(TfClientId client, ITfKeyEventSink* sink, BOOL) {
    // A client that already has a sink keeps it, and the second call fails, as does one with a
    // null sink.
    return sink && m_sinks.try_emplace(client, sink).second ? S_OK : E_INVALIDARG;
}

HRESULT Framework::UnadviseKeyEventSink(TfClientId client) {
    return m_sinks.erase(client) ? S_OK : E_INVALIDARG;
}

Context* Framework::contextOf(HWND control) const {
    const auto found = std::ranges::find(
        m_contexts, control, [](const auto& context) { return context->editor().control(); });
    return found == m_contexts.end() ? nullptr : found->Get();
}

void Framework::runWaitingSessions() {
    for (const auto& context : m_contexts) context->runWaitingSessions();
}

bool Framework::isEaten(const MSG& key) {
    ITfContext* context = contextOf(key.hwnd);
    if (!context || m_sinks.empty() || isMenuOpen()) return false;
    if (m_quirk == Quirk::HidesInjectedKeys && GetMessageExtraInfo() != kTypistMark) return false;
    // This comes after the lookup, so the quirk affects only keys bound for an editor's control;
    // the sink then gets a null context.
    if (m_quirk == Quirk::HasNoContext) context = nullptr;

    // The map is sorted by client id, so with clients 3 and 7 the sink of 7 is asked. The ComPtr
    // holds a reference in case the sink is unadvised during its own call.
    const ComPtr<ITfKeyEventSink> sink = m_sinks.rbegin()->second;
    const WPARAM virtualKey = LOWORD(key.wParam);
    BOOL eaten = FALSE;
    if (isKeyDown(key)) {
        sink->OnTestKeyDown(context, virtualKey, key.lParam, &eaten);
        // OnKeyDown overwrites the test's answer: a key that the test claimed but OnKeyDown
        // declines still reaches the control. TrustsKeyTest keeps the test's yes instead, and
        // SkipsKeyTest calls OnKeyDown even after a no.
        if (eaten || m_quirk == Quirk::SkipsKeyTest) {
            sink->OnKeyDown(context, virtualKey, key.lParam, &eaten);
            if (m_quirk == Quirk::TrustsKeyTest) return true;
        }
    } else if (m_showsReleases) {
        sink->OnTestKeyUp(context, virtualKey, key.lParam, &eaten);
        if (eaten) sink->OnKeyUp(context, virtualKey, key.lParam, &eaten);
    }
    return eaten;
}

LRESULT CALLBACK Framework::messageHook(int code, WPARAM removal, LPARAM lParam) {
    // A message that is only peeked at stays in the queue and comes by again, so acting on it now
    // would offer the same key twice.
    if (code == HC_ACTION && (removal & PM_REMOVE)) {
        MSG& message = *reinterpret_cast<MSG*>(lParam);
        // A message without a window is not delivered to any window procedure, so it is picked up
        // here, whichever loop retrieves it.
        if (!message.hwnd && message.message == kSessionWaitingMessage) {
            g_framework->runWaitingSessions();
        } else if (g_framework->m_keyPath == KeyPath::MessageHook &&
                   (isKeyDown(message) || isKeyUp(message)) && g_framework->isEaten(message)) {
            // This hook cannot remove a message, but WM_NULL does nothing when dispatched, and
            // TranslateMessage makes no character from it.
            message.message = WM_NULL;
        }
    }
    return CallNextHookEx(nullptr, code, removal, lParam);
}

// The hook sees the key of a message that the thread is taking, and a non-zero answer drops it.
LRESULT CALLBACK Framework::keyboardHook(int code, WPARAM virtualKey, LPARAM flags) {
    if (code == HC_ACTION) {
        // The KF_ constants describe the high word, hence the shift: KF_UP, 0x8000, becomes bit 31
        // and KF_ALTDOWN, 0x2000, bit 29. With bit 29 alone set, the key is a WM_SYSKEYDOWN.
        const bool released = flags & (KF_UP << 16);
        const bool withAlt = flags & (KF_ALTDOWN << 16);
        const UINT message =
            released ? (withAlt ? WM_SYSKEYUP : WM_KEYUP) : (withAlt ? WM_SYSKEYDOWN : WM_KEYDOWN);
        const MSG key{
            .hwnd = ::GetFocus(), .message = message, .wParam = virtualKey, .lParam = flags};
        if (g_framework->isEaten(key)) return 1;
    }
    return CallNextHookEx(nullptr, code, virtualKey, flags);
}

LRESULT CALLBACK Framework::sentMessageHook(int code, WPARAM wParam, LPARAM lParam) {
    const auto* sent = reinterpret_cast<const CWPSTRUCT*>(lParam);
    // The message goes to top-level windows, so the frame's child is looked up. A window without
    // an editor's control finds no context and notifies nobody.
    if (code == HC_ACTION && sent->message == WM_ACTIVATEAPP &&
        g_framework->contextOf(GetWindow(sent->hwnd, GW_CHILD))) {
        g_framework->notifyForeground(sent->wParam);
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace zavu::host
