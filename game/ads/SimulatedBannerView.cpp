/*
 * Carries a banner from the network to the presenter: Load draws the answer at once but delivers
 * it in a posted task that writes m_shared, and Show reads m_shared to draw. The task holds
 * m_shared and not the view, so it can still run after the view is gone.
 */
#include "game/ads/SimulatedBannerView.h"

#include "game/ads/SimulatedNetwork.h"

SimulatedBannerView::SimulatedBannerView(SimulatedNetwork& network, BannerSize size, BannerPosition position)
    : m_network(network)
    , m_size(size)
    , m_position(position)
    , m_format(size == BannerSize::MediumRectangle ? AdFormat::BigBanner : AdFormat::Banner)
    , m_place(network.Presenter().AddBanner())
{
}

SimulatedBannerView::~SimulatedBannerView() { Destroy(); }

void SimulatedBannerView::Load(const AdRequest&)
{
    if (m_destroyed)
        return;
    const int generation = ++m_shared->generation;
    const SimulatedNetwork::Answer answer = m_network.DrawLoad(m_format);
    // The events are copied here, so a later SetEvents does not reach this load.
    m_network.Post(answer.due, [answer, generation, shared = m_shared, events = m_events] {
        if (shared->generation != generation)
            return;
        if (!answer.filled) {
            if (events.loadFailed)
                events.loadFailed(AdError { 3, "No fill" });
            return;
        }
        // Stored before loaded is set, so a Show that sees loaded finds the ad in place.
        shared->ad = static_cast<int>(answer.ad);
        shared->loaded = true;
        if (events.loaded)
            events.loaded();
    });
}

void SimulatedBannerView::Show()
{
    // Remembered even with nothing loaded. A finished load draws nothing by itself, so Show has to
    // be called again after it.
    m_shown = true;
    if (!m_destroyed && m_shared->loaded)
        m_network.Presenter().ShowBanner(m_place, m_position, m_size, static_cast<HouseAd>(m_shared->ad.load()));
}

void SimulatedBannerView::Hide()
{
    m_shown = false;
    if (!m_destroyed)
        m_network.Presenter().HideBanner(m_place);
}

void SimulatedBannerView::Destroy()
{
    if (m_destroyed)
        return;
    m_destroyed = true;
    ++m_shared->generation; // a load on its way answers nothing
    m_shared->loaded = false;
    m_network.Presenter().RemoveBanner(m_place);
}

void SimulatedBannerView::SetPosition(BannerPosition position)
{
    m_position = position;
    if (m_shown)
        Show();
}
