/*
 * Loads and shows one banner through a view that is replaced on every load. The view's events post
 * to the unit's inbox and take effect at a poll, so news of an earlier view may still be waiting
 * when a new load begins; the load number tells the two apart.
 */
#include "game/ads/BannerAds.h"

#include "game/ads/IPrimaryAdService.h"

BannerAds::BannerAds(IPrimaryAdService& service, BannerPosition position, BannerSize size,
                     std::vector<std::string> ids, bool showOnLoad)
    : BannerUnit(std::move(ids), showOnLoad), m_service(service), m_position(position), m_size(size)
{
}

BannerAds::~BannerAds() { DestroyView(); }

void BannerAds::StartLoad(const std::string& id)
{
    DestroyView();
    m_view = m_service.CreateBanner(id, m_size, m_position);
    const int load = ++m_load;
    m_view->SetEvents({
        .loaded = OnNews([this, load] {
            // If load 1 reports after load 2 has started, 1 no longer equals m_load and the news
            // is dropped. Otherwise a late failure would skip the identifier now loading.
            if (load == m_load)
                OnLoaded();
        }),
        .loadFailed = [news = News(), this, load](AdError) {
            news->Post([this, load] {
                if (load == m_load)
                    LoadFailed();
            });
        },
    });
    m_view->Load(AdRequest { { "game" } });
}

void BannerAds::OnLoaded()
{
    _State = AdUnitState::Loaded;
    if (_ShowOnLoad) {
        Show();
        return;
    }
    if (m_view)
        m_view->Hide();
}

void BannerAds::Show()
{
    if (_State != AdUnitState::Loaded || !m_view)
        return;
    // SetPosition only stores the place, so it is handed to the view at each show.
    m_view->SetPosition(m_position);
    m_view->Show();
}

void BannerAds::Hide()
{
    _ShowOnLoad = false;
    if (m_view)
        m_view->Hide();
}

void BannerAds::OnAllIdsFailed()
{
    DestroyView();
    _State = AdUnitState::Idle;
}

void BannerAds::DestroyView()
{
    if (m_view)
        m_view->Destroy();
    m_view.reset();
}
