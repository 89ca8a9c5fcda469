#pragma once

#include "contest/ContestBoardPopup.h"
#include "contest/ContestRanking.h"
#include "platform/backend/Database.h"

/// The best scores of the running contest period: a podium, a strip of runners-up and the player's own.
class ContestRankPopup : public ContestBoardPopup {
public:
    /// What it reports when it is closed.
    static constexpr int kClosed = 102;

    bool init() override;
    void menuButtonClicked(MenuItem* item) override;

private:
    void setUI();
    void checkNetworkData(float dt);
    void setRank(const std::vector<contestRankData>& ranking);
    void setTopRank(const contestRankData& entry);
    void setScroll(const contestRankData& entry);
    void setMyRank(int64_t score, int64_t rank);
    void addOwnFigure(int captionText, int64_t value, float x);

    ScrollLayer* strip = nullptr;
    backend::Future<backend::DataSnapshot> rankingRead;
};
