#include "signtables.h"

#include "signprose.h"

namespace {

constexpr int Leo = 4;

struct SunSignRow
{
    const char* name;
    const char* element;
    const char* rulingPlanet;
    const char* luckyNumber;
    const char* luckyColor;
    const char* luckyDay;
    const char* birthStone;
    const char* quality;
    const char* compatibility;
    const char* famousPersons;
};

struct DesignRow
{
    const char* keywords;
    const char* favouriteColor;
    const char* otherFavouriteColors;
    const char* signature;
};

// The spellings, separators and repeats are the program's own and are shown as they stand.
constexpr SunSignRow SunSignRows[SignCount] = {
    {"Aries", "Fire", "Mars", "9", "Red", "Tuesday", "Diamond", "Cardinal", "Leo, Sagittarius",
     "William Wordsworth, Thomas Jefferson, Leonardo Da Vinci, Marlon Brando, Charlie Chaplin"},
    {"Taurus", "Earth", "Venus", "6", "Green", "Friday", "Emerald", "Fixed", "Capricorn, Virgo",
     "William Shakespeare, Karl Marx, Sigmund Freud, Harry Truman, Satyajit Ray"},
    {"Gemini", "Air", "Mercury", "5", "Yellow", "Wednesday", "Agate", "Mutable", "Aquarius, Libra",
     "Sir Arthur Conan-Doyle, Ian Fleming, John Fitzgerald Kennedy, Clint Eastwood, George Bush"},
    {"Cancer", "Water", "The Moon", "2", "Silver", "Monday", "Pearl", "Cardinal", "Pisces, Scorpio",
     "Julius Caesar, Helen Keller, George Orwell, Nelson Mandela, Lady Diana"},
    {"Leo", "Fire", "The Sun", "8, 9", "Gold", "Sunday", "Ruby", "Fixed", "Aries, Sagittarius",
     "Napoleon Bonaparte, Bernard Shaw, Henry Ford, Alfred Hitchcock, Neil Armong, Madonna"},
    {"Virgo", "Earth", "Mercury", "3, 5", "Blue", "Wednesday", "Sapphire", "Mutable", "Capricorn, Taurus",
     "Mother Teresa, Agatha Christie, Michael Jackson, Stephen King, Jimmy Connors"},
    {"Libra", "Air", "Venus", "6, 9", "Blue", "Friday", "Opal", "Cardinal", "Aquarius, Gemini",
     "Oscar Wilde, Mohandas Gandhi, Luciano Pavarotti, Julie Andrews, T. S. Elliot"},
    {"Scorpio", "Water", "Pluto and Mars", "2, 4", "Burgundy and Black", "Tuesday", "Topaz", "Fixed",
     "Cancer, Pisces", "John Keats, Robert Louis Stevenson, Pablo Picasso, Bill Gates, Julia Roberts"},
    {"Sagittarius", "Fire", "Jupiter", "5, 7", "Purple", "Thursday", "Turquoise", "Mutable", "Aries, Leo",
     "Noadamus, Ludwig von Beethoven, Jane Austen, Mark Twain, Winston Churchill, Walt Disney, Frank "
     "Sinatra"},
    {"Capricorn", "Earth", "Saturn", "8, 2", "Brown", "Saturday", "Garnet", "Cardinal", "Taurus, Virgo",
     "Sir Isaac Newton, Rudyard Kipling, Joseph Stalin, Martin Luther King, Elvis Presley, Mohammed Ali, "
     "Tiger Woods"},
    {"Aquarius", "Air", "Uranus and Saturn", "1, 7", "Violet", "Wednesday", "Amethyst", "Fixed",
     "Taurus, Virgo",
     "Wolfgang Amadeus Mozart, Lord Byron, Charles Darwin, Abraham Lincoln, Charles Dickens"},
    {"Pisces", "Water", "Neptune and Jupiter", "2, 6", "Sea green", "Friday", "Aquamarine", "Mutable",
     "Taurus, Virgo",
     "Albert Einstein, Nicolaus Copernicus, George Washington, Alexander Graham Bell, Jerry Lewis"},
};

constexpr DesignRow DesignRows[SignCount] = {
    {"Modern , Avant - Garde", "Red", "Orange , Yellow",
     "Designer posters of sportsmen and gym equipment will add glamor to your house."},
    {"Cozy , Intimate", "Green", "Yellow , Green",
     "Add something that appeals to your mood like flowers or paintings."},
    {"Change , Variety", "Yellow", "Blue , Green", "You can keep pairs of anything."},
    {"Warm , Caring", "Silver", "Perwinkle , Pearl",
     "A family photo will keep you oriented with your family."},
    {"Creative , Regal, Imaginative", "Gold", "Red , Purple",
     "You can display a full length mirror or a family photo album."},
    {"Nature , Earthly", "Blue", "Yellow-Green, Cream",
     "You can keep bookshelves and glass figurines that will add beauty to your place."},
    {"Gracious , Beauty, Peaceful, Harmony", "Blue", "Opal",
     "An indoor plant in a classic container will add charm to your place."},
    {"Mystery , Intense", "Burgundy", "Black , White", "You can keep a trunk or something similar."},
    {"Ethnic , Multicultural", "Purple", "Turquoise", "You can keep a globe or a game."},
    {"Classic , Elegance", "Brown", "Forest Green", "A trophy or family heirloom."},
    {"Eccentric , Unique", "Violet", "Silver , Gold",
     "A high definition TV or laptop will be your idea of decoration."},
    {"Mix and Match, New Look", "Sea Green", "Green-Blue", "Decorative masks will be a hit with you."},
};

template <class Row>
SignTable column(const Row (&rows)[SignCount], const char* Row::*cell)
{
    SignTable table;
    for (int i = 0; i < SignCount; ++i)
        table[i] = QLatin1String(rows[i].*cell);
    return table;
}

SignTable column(const SignProse::Texts& texts)
{
    SignTable table;
    for (int i = 0; i < SignCount; ++i)
        table[i] = QLatin1String(texts[i].data(), static_cast<qsizetype>(texts[i].size()));
    return table;
}

QString latin1(std::string_view text)
{
    return QLatin1String(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

SunSignTables sunSignTableTexts()
{
    SunSignTables tables;
    tables.SignName = column(SunSignRows, &SunSignRow::name);
    tables.SignElement = column(SunSignRows, &SunSignRow::element);
    tables.RulingPlanet = column(SunSignRows, &SunSignRow::rulingPlanet);
    tables.PositiveTraits = column(SignProse::PositiveTraits);
    // Leo's paragraph is two texts joined, with nothing between them.
    tables.PositiveTraits[Leo] =
        latin1(SignProse::LeoPositiveTraitsLead) + latin1(SignProse::LeoPositiveTraitsRest);
    tables.NegativeTraits = column(SignProse::NegativeTraits);
    tables.LuckyNumber = column(SunSignRows, &SunSignRow::luckyNumber);
    tables.LuckyColor = column(SunSignRows, &SunSignRow::luckyColor);
    tables.LuckyDay = column(SunSignRows, &SunSignRow::luckyDay);
    tables.Compatibility = column(SunSignRows, &SunSignRow::compatibility);
    tables.FamousPersons = column(SunSignRows, &SunSignRow::famousPersons);
    tables.BirthStone = column(SunSignRows, &SunSignRow::birthStone);
    tables.SignQuality = column(SunSignRows, &SunSignRow::quality);
    return tables;
}

DesignTables designTableTexts()
{
    DesignTables tables;
    tables.DesignStyle = column(SignProse::DesignStyle);
    tables.DesignKeywords = column(DesignRows, &DesignRow::keywords);
    tables.DesignFavouriteColor = column(DesignRows, &DesignRow::favouriteColor);
    tables.DesignOtherFavouriteColors = column(DesignRows, &DesignRow::otherFavouriteColors);
    tables.DesignSignature = column(DesignRows, &DesignRow::signature);
    tables.DesignAttributes = column(SignProse::DesignAttributes);
    return tables;
}

std::optional<int> signIndexOf(const QString& signName)
{
    for (int index = 0; index < SignCount; ++index) {
        if (signName == QLatin1String(SunSignRows[index].name))
            return index;
    }
    return std::nullopt;
}
