#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace model {

// One pendant and the four numbers its prices are computed from.
struct TPendStats {
  std::uint16_t BasicPrice;  // price figure of the levels up to LastLevel
  std::uint16_t OverPrice;   // price figure of the levels above LastLevel
  std::string_view PendName; // UTF-8
  std::uint8_t LastLevel;    // last level priced with BasicPrice
  std::uint8_t Overlevel;    // highest level the pendant can reach
};

inline constexpr int kPendantCount = 39;

// Row i is also item i of the pendant list and picture i of the pendant pictures.
// Row 0 is the beginner's pendant; the others are in alphabetical order.
inline constexpr std::array<TPendStats, kPendantCount> PendStats{{
    {3, 3, "Нубайчик", 1, 1},
    {25, 25, "Антивудот", 100, 100},
    {15, 15, "Антимаг", 96, 96},
    {5, 5, "Антипуг", 100, 100},
    {15, 15, "Большое пузо", 100, 100},
    {25, 25, "Большой Поляноид", 100, 100},
    {15, 15, "Везухай", 100, 100},
    {5, 5, "Два копыта", 100, 100},
    {25, 25, "Двойное дно", 100, 100},
    {10, 10, "Золотой клещ", 100, 100},
    {50, 50, "Игроман", 100, 100},
    {5, 5, "Какдамс", 100, 100},
    {25, 25, "Клевер", 100, 100},
    {10, 10, "Клык вампируса", 100, 100},
    {25, 25, "Копикрист", 100, 100},
    {10, 10, "Коротолап", 100, 100},
    {25, 25, "Красная диаволица", 100, 100},
    {25, 50, "Кристахап", 77, 100},
    {15, 15, "Кристрадар", 100, 100},
    {15, 15, "Ловкий Пупс", 100, 100},
    {50, 50, "Любимчик", 100, 100},
    {50, 50, "Маслянка", 100, 100},
    {10, 10, "Молот вуду", 100, 100},
    {5, 5, "Мудрый слон", 100, 100},
    {10, 10, "Навыворошка", 100, 100},
    {50, 50, "Нападайка", 100, 100},
    {10, 10, "Невидимча", 100, 100},
    {20, 20, "Откат", 100, 100},
    {50, 50, "Подземка", 100, 100},
    {10, 10, "Поляноид", 100, 100},
    {50, 50, "Постройчик", 100, 100},
    {50, 50, "Пугайка", 100, 100},
    {3, 3, "Регенец", 96, 96},
    {25, 25, "Сверлячок", 100, 100},
    {15, 15, "Сигналка", 100, 100},
    {5, 5, "Скороход", 100, 100},
    {25, 25, "Стаханка", 100, 100},
    {10, 10, "Три копыта", 100, 100},
    {50, 50, "Чертирожка", 100, 100},
}};

}  // namespace model
