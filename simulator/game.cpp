// The course of one deal: shuffle and deal 17 cards each with three left over, bid in turn from a
// random seat (the first to call is the landlord; when all three decline the cards are dealt
// again, and on the third deal in a row the last seat to speak must call), then play rounds until
// a seat is out of cards. Each seat's last play or pass stays in its area until its next turn.
#include "simulator/game.h"

#include <numeric>
#include <stdexcept>

#include "simulator/strategy.h"

namespace vantrel::sim {
namespace {

constexpr int kHandSize = 17;
constexpr int kDealAttempts = 3;

// Keeps the table in the game's own order (which its play relies on) and emits each frame as
// the habits show it.
class DealRecorder {
 public:
  DealRecorder(std::vector<Frame>& frames, const TableHabits& habits)
      : frames_(frames), habits_(habits) {}
  TableState& Table() { return table_; }
  void Emit(EventKind kind, int seat = kNoSeat, const Move* move = nullptr, bool leads = false) {
    Frame f{AsShown(table_, habits_), {kind, seat, move ? *move : Move{}, leads}};
    frames_.push_back(std::move(f));
  }

 private:
  std::vector<Frame>& frames_;
  const TableHabits& habits_;
  TableState table_;
};

void Deal(TableState& t, Rng& rng) {
  std::vector<int> deck(kCardCount);
  std::iota(deck.begin(), deck.end(), 0);
  rng.Shuffle(deck);
  t = TableState{};
  t.phase = Phase::kDealing;
  for (int i = 0; i < kSeatCount * kHandSize; ++i) t.hands[i % kSeatCount].push_back(deck[i]);
  for (auto& h : t.hands) SortForShow(h);
  for (int k = 0; k < 3; ++k) t.bottom[k] = deck[kSeatCount * kHandSize + k];
}

}  // namespace

Game::Game(std::uint64_t seed, const TableHabits& habits) : rng_(seed), habits_(habits) {
  if (!habits_.Valid()) throw std::invalid_argument("table habits name a suit twice");
}

Frame Game::Opening() {
  return Frame{TableState{}, Event{}};
}

std::vector<Frame> Game::NextDeal() {
  std::vector<Frame> frames;
  DealRecorder rec(frames, habits_);
  TableState& t = rec.Table();

  int landlord = kNoSeat;
  for (int attempt = 0; landlord == kNoSeat; ++attempt) {
    Deal(t, rng_);
    const int first = rng_.Below(kSeatCount);
    t.turn = first;
    rec.Emit(EventKind::kDeal);
    t.phase = Phase::kBidding;
    for (int i = 0; i < kSeatCount && landlord == kNoSeat; ++i) {
      const int seat = (first + i) % kSeatCount;
      const bool forced = attempt + 1 >= kDealAttempts && i + 1 == kSeatCount;
      const bool bids = WantsToBid(t.hands[seat], rng_) || forced;
      t.areas[seat].shown = bids ? Shown::kBid : Shown::kNoBid;
      t.turn = bids ? seat : NextSeat(seat);
      rec.Emit(bids ? EventKind::kBid : EventKind::kNoBid, seat);
      if (bids) landlord = seat;
    }
  }

  // The reveal: in one repaint the bottom cards turn face up and join the landlord's hand.
  t.phase = Phase::kPlaying;
  t.landlord = landlord;
  for (auto& a : t.areas) a = SeatArea{};
  for (int c : t.bottom) t.hands[landlord].push_back(c);
  SortForShow(t.hands[landlord]);
  t.turn = landlord;
  rec.Emit(EventKind::kReveal, landlord);

  int seat = landlord;
  std::optional<Move> previous;
  int previous_seat = kNoSeat;
  for (int turns = 0;; ++turns) {
    if (turns > 4 * kCardCount) throw std::logic_error("deal does not end");
    if (previous && previous_seat == seat) previous.reset();  // both others passed
    TurnView view{seat, landlord, {}, previous ? &*previous : nullptr, previous_seat};
    for (int s = 0; s < kSeatCount; ++s) view.hand_sizes[s] = static_cast<int>(t.hands[s].size());
    const std::optional<Move> play = ChoosePlay(t.hands[seat], view);
    if (!play && !previous) throw std::logic_error("a seat passed on its lead");

    if (play && seat == kOwnSeat) {
      // The user's turn has come: the old pile goes and the chosen cards stand raised.
      t.areas[seat] = SeatArea{};
      t.selected = play->cards;
      rec.Emit(EventKind::kSelect, seat, &*play);
      t.selected.clear();
    }
    if (play) {
      t.hands[seat] = Without(t.hands[seat], play->cards);
      t.areas[seat] = SeatArea{Shown::kCards, play->cards};
    } else {
      t.areas[seat] = SeatArea{Shown::kPass, {}};
    }
    const bool out = t.hands[seat].empty();
    t.turn = out ? kNoSeat : NextSeat(seat);
    if (play) {
      rec.Emit(EventKind::kPlay, seat, &*play, !previous);
      previous = play;
      previous_seat = seat;
    } else {
      rec.Emit(EventKind::kPass, seat);
    }
    if (out) break;
    seat = NextSeat(seat);
  }

  const bool landlord_won = t.hands[landlord].empty();
  t.phase = Phase::kResult;
  t.user_won = landlord_won == (landlord == kOwnSeat);
  rec.Emit(EventKind::kResult, previous_seat);

  t = TableState{};
  rec.Emit(EventKind::kClear);
  return frames;
}

std::vector<Frame> PlayDeals(std::uint64_t seed, int deals, const TableHabits& habits) {
  std::vector<Frame> frames{Game::Opening()};
  Game game(seed, habits);
  for (int i = 0; i < deals; ++i) {
    std::vector<Frame> deal = game.NextDeal();
    frames.insert(frames.end(), std::make_move_iterator(deal.begin()),
                  std::make_move_iterator(deal.end()));
  }
  return frames;
}

}  // namespace vantrel::sim
