#pragma once
// Texts that name a count. A table's text chooses its words by the count with braces of
// plural forms, each a category of the table's language and its words: English writes
// "Sending to %d {one:chat|other:chats}", Japanese needs none ("%d 件のチャットに送信"), Polish-like
// languages may list "few" and "many". The form of the count's category answers, else "other",
// else the first. The placeholder takes the count written as a count ("1,204"). Main thread.

#include <cstdint>
#include <string>
#include <string_view>

// The key's text in the application language with its plural forms chosen for `count`.
std::string OVLocalizedPlural(const std::string& key, int64_t count);

// `text` with its plural forms chosen for `count` by the rules of `locale`, and its first
// placeholder given the count.
std::string ov_pluralText(std::string_view text, int64_t count, std::string_view locale);
