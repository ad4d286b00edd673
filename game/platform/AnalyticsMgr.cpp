/*
 * Init binds one lambda without captures to each of four analytics messages. They look the service
 * up anew for each message, so it may be made after Init or go away before Release without leaving
 * a stale pointer.
 */
#include "game/platform/AnalyticsMgr.h"

#include "game/platform/AnalyseUtils.h"

void AnalyticsMgr::Init()
{
    RegisterHandler<MessageId::AnalyticsEvent>([](String2Message& m) {
        if (AnalyseUtils* service = AnalyseUtils::Current())
            service->Event(m.Text1, m.Text2);
    });
    RegisterHandler<MessageId::AnalyticsLevelStart>([](IntMessage& m) {
        if (AnalyseUtils* service = AnalyseUtils::Current())
            service->LevelStart(m.Value);
    });
    RegisterHandler<MessageId::AnalyticsLevelFail>([](IntMessage& m) {
        if (AnalyseUtils* service = AnalyseUtils::Current())
            service->LevelFail(m.Value);
    });
    RegisterHandler<MessageId::AnalyticsLevelDone>([](IntMessage& m) {
        if (AnalyseUtils* service = AnalyseUtils::Current())
            service->LevelDone(m.Value);
    });
}
