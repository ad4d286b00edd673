/*
 * Ties the UI root's file-drop handler and the open message to one importer and one window, made
 * on first use. A drop opens the window and queues the file; Tick polls the importer, whose
 * reports reach the window through OnImported.
 */
#include "game/screens/MyPhotosMgr.h"

#include "engine/core/Runtime.h"
#include "engine/ui/GRoot.h"
#include "game/screens/MyPhotosWnd.h"

namespace {

engine::GRoot* UiRoot()
{
    engine::Runtime* run = engine::Runtime::Current();
    return run ? run->UiRoot() : nullptr;
}

} // namespace

MyPhotosMgr::MyPhotosMgr() : m_importer([this](PhotoImporter::Outcome outcome, int id) { OnImported(outcome, id); })
{
    RegisterHandler<MessageId::OpenMyPhotosWnd>([this](SignalMessage&) { OpenWindow(); });
}

MyPhotosMgr::~MyPhotosMgr() { Release(); }

void MyPhotosMgr::Init()
{
    m_album.Load();
    if (engine::GRoot* root = UiRoot())
        root->SetFileDropHandler([this](const std::string& path) { OnFileDropped(path); });
}

void MyPhotosMgr::Release()
{
    // The handler captures this module, so it must not stay behind on the root.
    if (engine::GRoot* root = UiRoot())
        root->SetFileDropHandler(nullptr);
}

bool MyPhotosMgr::Tick(int)
{
    m_importer.Poll();
    return true;
}

MyPhotosWnd& MyPhotosMgr::OpenWindow()
{
    if (!m_window)
        m_window = std::make_unique<MyPhotosWnd>(m_importer);
    m_window->Open();
    return *m_window;
}

void MyPhotosMgr::OnFileDropped(const std::string& path)
{
    // The window comes first: Import can refuse at once, and OnImported needs a window to show
    // that in.
    MyPhotosWnd& window = OpenWindow();
    m_importer.Import(path);
    window.ShowImporting(m_importer.Busy());
}

void MyPhotosMgr::OnImported(PhotoImporter::Outcome outcome, int id)
{
    if (m_window)
        m_window->ShowOutcome(outcome, id);
}
