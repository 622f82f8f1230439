#pragma once

#include <windows.h>

#include <optional>
#include <vector>

#include "annotation/annotation_writer.h"
#include "engine/input_reset.h"
#include "engine/input_state.h"
#include "engine/learning_upkeep.h"
#include "engine/punctuation.h"
#include "service/com/com_object.h"
#include "service/com/tsf_interfaces.h"
#include "service/document.h"
#include "service/synthesized_input.h"
#include "ui/board/text_board.h"
#include "ui/candidates/aux_dict_wnd.h"
#include "ui/candidates/cand_wnd.h"
#include "ui/keyboard/soft_keyboard.h"
#include "ui/status_bar.h"
#include "userdata/config_file.h"

namespace zavu {

// Tells a Shift or Ctrl that was pressed alone from one that was held for another key.
struct ModifierTracking {
    bool shiftAlone = false;
    bool shiftIsLeft = false;
    bool ctrlAlone = false;
};

// Which version of config.json an object has applied, and the changes it could not save yet.
struct ConfigWatch {
    std::optional<DWORD> checkTick;
    std::optional<FileStamp> stamp;
    std::vector<ConfigChange> unsaved;
    Config unsavedBase;  // What the first of them was made to.
};

// The text service. Every UI thread of an application has its own, and is the only one to call it.
// The methods are its faces to the framework; the work is done by the functions of this folder.
class ZAVUTip final : public ComObject<ITfTextInputProcessorEx, ITfKeyEventSink, ITfCompositionSink,
                                       ITfEditSession, ITfDisplayAttributeProvider> {
public:
    ZAVUTip();

    STDMETHODIMP Activate(ITfThreadMgr* threadMgr, TfClientId clientId) override;
    STDMETHODIMP ActivateEx(ITfThreadMgr* threadMgr, TfClientId clientId, DWORD flags) override;
    STDMETHODIMP Deactivate() override;

    STDMETHODIMP OnSetFocus(BOOL foreground) override;
    STDMETHODIMP OnTestKeyDown(ITfContext*, WPARAM virtualKey, LPARAM, BOOL* eaten) override;
    STDMETHODIMP OnTestKeyUp(ITfContext*, WPARAM virtualKey, LPARAM, BOOL* eaten) override;
    STDMETHODIMP OnKeyDown(ITfContext*, WPARAM virtualKey, LPARAM, BOOL* eaten) override;
    STDMETHODIMP OnKeyUp(ITfContext*, WPARAM virtualKey, LPARAM, BOOL* eaten) override;
    STDMETHODIMP OnPreservedKey(ITfContext*, REFGUID, BOOL* eaten) override;

    STDMETHODIMP OnCompositionTerminated(TfEditCookie, ITfComposition*) override;
    STDMETHODIMP DoEditSession(TfEditCookie) override;

    STDMETHODIMP EnumDisplayAttributeInfo(IEnumTfDisplayAttributeInfo** enumerator) override;
    STDMETHODIMP GetDisplayAttributeInfo(REFGUID guid, ITfDisplayAttributeInfo** info) override;

    IUnknown* identity() { return static_cast<ITfTextInputProcessorEx*>(this); }
    // An edit session, a menu or a dialog runs the application's code, which may release the text
    // service. Whoever calls in from outside holds this until it returns.
    [[nodiscard]] ComPtr<IUnknown> keepAlive() { return identity(); }

    bool activated = false;
    DWORD activateTick = 0;
    bool keySinkAdvised = false;
    ConfigWatch configWatch;

    InputState state;
    InputSnapshot snapshot;
    Punctuator punctuator;
    LearningUpkeep upkeep{GetTickCount()};

    ModifierTracking modifiers;
    SynthesizedInput synthesized;
    Document document{synthesized};

    CandWnd candWnd;
    AuxDictWnd auxDictWnd;
    SoftKeyboard softKeyboard;
    TextBoard textBoard;
    StatusBar statusBar;

    AnnotationState annotation;
    AnnotationWriter annotationWriter;

private:
    ~ZAVUTip() override;

    void* interfaceFor(REFIID iid) override;
    void connectWindows();
};

}  // namespace zavu
