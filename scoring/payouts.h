// The pot of a pool and what each place takes of it.
#pragma once

#include <cstdint>
#include <vector>

#include "core/pool_rules.h"

// The fee times the entries scored, in cents.
std::int64_t pot_cents(const TPoolRules& rules, std::size_t entries);

// What each of count entries tied at place takes of a pot of pot cents: the
// percents of places place to place + count - 1 shared equally.
double place_share_cents(const TPoolRules& rules, double pot, int place, int count);

// What each entry takes of the pot, in cents, by its competition place
// (places[i] of entry i, in any order): place k takes its percent, and m
// entries tied at place k share the money of places k to k + m - 1 equally.
// Without a fee every share is 0.
std::vector<double> payout_cents(const TPoolRules& rules, const std::vector<int>& places);
