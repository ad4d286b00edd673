/*
 * Serves the primary service's calls from one simulated network, which draws each load's outcome
 * and later runs its answer on its own thread. A filled load hands the caller a
 * SimulatedFullScreenAd tied to that same network.
 */
#include "game/ads/SimulatedPrimaryAds.h"

#include "game/ads/SimulatedBannerView.h"
#include "game/ads/SimulatedFullScreenAd.h"

void SimulatedPrimaryAds::Initialize(std::function<void()> done)
{
    if (done)
        m_network.Post(m_network.Now() + StartSeconds, std::move(done));
}

std::unique_ptr<IBannerView> SimulatedPrimaryAds::CreateBanner(const std::string&, BannerSize size,
                                                                BannerPosition position)
{
    return std::make_unique<SimulatedBannerView>(m_network, size, position);
}

void SimulatedPrimaryAds::Load(AdFormat format, const std::string& unitId, const AdRequest&, LoadDone done)
{
    const bool fullScreen = format != AdFormat::Banner && format != AdFormat::BigBanner;
    const SimulatedNetwork::Answer answer = m_network.DrawLoad(format);
    // Every answer waits for the drawn time, an invalid request's too. Only the emptiness of the
    // unit id is kept.
    m_network.Post(answer.due, [this, format, answer, fullScreen, unknown = unitId.empty(), done = std::move(done)] {
        if (!done)
            return;
        // Checked before the fill, so a banner format gets error 1 even when the draw filled.
        if (!fullScreen || unknown)
            done(nullptr, AdError { 1, "Invalid request" });
        else if (!answer.filled)
            done(nullptr, AdError { 3, "No fill" });
        else
            done(std::make_shared<SimulatedFullScreenAd>(format, answer.ad, m_network), std::nullopt);
    });
}
