#include "signcatalogue.h"

#include <algorithm>
#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>

namespace {

// The spellings, separators and repeats are the program's own and are shown as they stand.
constexpr std::array<Sign, SignCount> Catalogue{{
    {
        .index = 0,
        .name = QT_TRANSLATE_NOOP("Signs", "Aries"),
        .element = QT_TRANSLATE_NOOP("Signs", "Fire"),
        .rulingPlanet = QT_TRANSLATE_NOOP("Signs", "Mars"),
        .luckyNumber = "9",
        .luckyColor = QT_TRANSLATE_NOOP("Signs", "Red"),
        .luckyDay = QT_TRANSLATE_NOOP("Signs", "Tuesday"),
        .birthStone = QT_TRANSLATE_NOOP("Signs", "Diamond"),
        .quality = QT_TRANSLATE_NOOP("Signs", "Cardinal"),
        .compatibility = QT_TRANSLATE_NOOP("Signs", "Leo, Sagittarius"),
        .famousPersons = QT_TRANSLATE_NOOP(
            "Signs",
            "William Wordsworth, Thomas Jefferson, Leonardo Da Vinci, Marlon Brando, Charlie Chaplin"),
        .designStyle = QT_TRANSLATE_NOOP(
            "Signs",
            "You will do well showing off bold colors. Try a bright red wall or a striking modern painting."),
        .designKeywords = QT_TRANSLATE_NOOP("Signs", "Modern , Avant - Garde"),
        .favouriteColor = QT_TRANSLATE_NOOP("Signs", "Red"),
        .otherFavouriteColors = QT_TRANSLATE_NOOP("Signs", "Orange , Yellow"),
        .designSignature = QT_TRANSLATE_NOOP(
            "Signs", "Designer posters of sportsmen and gym equipment will add glamor to your house."),
        .designAttributes = QT_TRANSLATE_NOOP(
            "Signs",
            "You will be leaders in everything. Your home will reflect your energy. You like spaces that "
            "feel bold, lively and full of bright ideas."),
        .positiveTraits = QT_TRANSLATE_NOOP(
            "Signs",
            "You may be pioneers in your fields, always eager to be the first to try a new idea and the "
            "first to step through an unopened door. You are energetic, courageous and full of enthusiasm, "
            "and your confidence often inspires the people around you to follow your lead. You love a good "
            "challenge and rarely back away from it, treating every obstacle as a chance to prove what you "
            "can do. You are honest and direct, so people always know where they stand with you, and you "
            "expect the same in return. You think quickly, act decisively and bring a spark of energy to any "
            "project you take on. Your generous spirit means you will readily defend friends and loved ones, "
            "and your warmth and optimism make you a lively and loyal companion."),
        .negativeTraits = QT_TRANSLATE_NOOP(
            "Signs",
            "You may be arrogant and domineering. You like to have things your own way and can become "
            "impatient when others do not move as quickly as you do. You sometimes act before you think, "
            "rushing headlong into risky situations without stopping to weigh up the consequences first. "
            "Your temper can flare up suddenly, and you may say things in the heat of the moment that you "
            "later regret. You can be selfish when you are chasing a goal, forgetting the needs and feelings "
            "of the people around you. You may also lose interest in a project once the excitement has "
            "faded, leaving others to finish what you started."),
    },
    {
        .index = 1,
        .name = QT_TRANSLATE_NOOP("Signs", "Taurus"),
        .element = QT_TRANSLATE_NOOP("Signs", "Earth"),
        .rulingPlanet = QT_TRANSLATE_NOOP("Signs", "Venus"),
        .luckyNumber = "6",
        .luckyColor = QT_TRANSLATE_NOOP("Signs", "Green"),
        .luckyDay = QT_TRANSLATE_NOOP("Signs", "Friday"),
        .birthStone = QT_TRANSLATE_NOOP("Signs", "Emerald"),
        .quality = QT_TRANSLATE_NOOP("Signs", "Fixed"),
        .compatibility = QT_TRANSLATE_NOOP("Signs", "Capricorn, Virgo"),
        .famousPersons = QT_TRANSLATE_NOOP(
            "Signs", "William Shakespeare, Karl Marx, Sigmund Freud, Harry Truman, Satyajit Ray"),
        .designStyle = QT_TRANSLATE_NOOP(
            "Signs",
            "You will usually unwind at home. Choose soft sofas, thick rugs and natural materials. A few "
            "healthy green plants will make it feel relaxed."),
        .designKeywords = QT_TRANSLATE_NOOP("Signs", "Cozy , Intimate"),
        .favouriteColor = QT_TRANSLATE_NOOP("Signs", "Green"),
        .otherFavouriteColors = QT_TRANSLATE_NOOP("Signs", "Yellow , Green"),
        .designSignature =
            QT_TRANSLATE_NOOP("Signs", "Add something that appeals to your mood like flowers or paintings."),
        .designAttributes = QT_TRANSLATE_NOOP(
            "Signs",
            "You will be more inclined towards earthy hues. You love comfort, quality and natural fabrics "
            "above all."),
        .positiveTraits = QT_TRANSLATE_NOOP(
            "Signs",
            "You are patient and enduring in nature. You work steadily towards your goals and rarely give up "
            "once you have set your heart on something. You are reliable and practical, and people around "
            "you know they can count on you in good times and bad. You have a deep love of comfort and "
            "beauty, and you appreciate fine food, soft fabrics, good music and the simple pleasures of a "
            "well-kept home. You are loyal and affectionate to your friends and family, and your calm "
            "presence has a way of settling everyone around you. You handle money sensibly and like to build "
            "lasting security for yourself and your family in the years ahead. Your quiet strength, common "
            "sense and warm heart make you a steady anchor for everyone who is lucky enough to share your "
            "life."),
        .negativeTraits = QT_TRANSLATE_NOOP(
            "Signs",
            "You are very stubborn and inflexible. Once you have made up your mind, it is almost impossible "
            "to persuade you to change it. You can be possessive about the people and things you love, and "
            "you may become jealous when you feel insecure. You often resist change simply because it is "
            "unfamiliar, even when it would clearly be good for you. You can also be too fond of comfort and "
            "luxury, and may overindulge."),
    },
    {
        .index = 2,
        .name = QT_TRANSLATE_NOOP("Signs", "Gemini"),
        .element = QT_TRANSLATE_NOOP("Signs", "Air"),
        .rulingPlanet = QT_TRANSLATE_NOOP("Signs", "Mercury"),
        .luckyNumber = "5",
        .luckyColor = QT_TRANSLATE_NOOP("Signs", "Yellow"),
        .luckyDay = QT_TRANSLATE_NOOP("Signs", "Wednesday"),
        .birthStone = QT_TRANSLATE_NOOP("Signs", "Agate"),
        .quality = QT_TRANSLATE_NOOP("Signs", "Mutable"),
        .compatibility = QT_TRANSLATE_NOOP("Signs", "Aquarius, Libra"),
        .famousPersons = QT_TRANSLATE_NOOP(
            "Signs",
            "Sir Arthur Conan-Doyle, Ian Fleming, John Fitzgerald Kennedy, Clint Eastwood, George Bush"),
        .designStyle = QT_TRANSLATE_NOOP(
            "Signs",
            "You can try out bright electric colors. Mix playful patterns with light furniture that you can "
            "move around easily."),
        .designKeywords = QT_TRANSLATE_NOOP("Signs", "Change , Variety"),
        .favouriteColor = QT_TRANSLATE_NOOP("Signs", "Yellow"),
        .otherFavouriteColors = QT_TRANSLATE_NOOP("Signs", "Blue , Green"),
        .designSignature = QT_TRANSLATE_NOOP("Signs", "You can keep pairs of anything."),
        .designAttributes = QT_TRANSLATE_NOOP(
            "Signs",
            "You will be on the move all the time. Your rooms should be flexible, airy and easy to change "
            "whenever needed."),
        .positiveTraits = QT_TRANSLATE_NOOP(
            "Signs",
            "You are very adjusting in nature and have a rare gift for fitting into almost any company or "
            "situation. You are curious, witty and quick to learn, and your mind is forever buzzing with "
            "fresh ideas and interesting questions. You are a natural communicator who can talk to anyone "
            "about anything, and your conversation is lively, clever and full of humor. You love variety and "
            "change, you adore travel, books and new faces, and you bring a youthful sense of fun and "
            "lightness wherever you go. You can juggle several tasks at once with ease and you are "
            "wonderfully resourceful when plans change at the last minute. Your charm and versatility win "
            "you friends almost everywhere, and your playful outlook keeps life interesting for everyone "
            "around you."),
        .negativeTraits = QT_TRANSLATE_NOOP(
            "Signs",
            "You are inconsistent in your performance. You may start many projects with great enthusiasm but "
            "lose interest before they are finished. You can be restless and easily bored, always looking "
            "for the next exciting new thing to capture your attention. Your changing moods and opinions can "
            "make you seem unreliable or even two-faced to others. You sometimes talk too much and listen "
            "too little, and you may spread gossip without meaning any harm. You can be superficial, "
            "skimming the surface of things rather than going deep."),
    },
    {
        .index = 3,
        .name = QT_TRANSLATE_NOOP("Signs", "Cancer"),
        .element = QT_TRANSLATE_NOOP("Signs", "Water"),
        .rulingPlanet = QT_TRANSLATE_NOOP("Signs", "The Moon"),
        .luckyNumber = "2",
        .luckyColor = QT_TRANSLATE_NOOP("Signs", "Silver"),
        .luckyDay = QT_TRANSLATE_NOOP("Signs", "Monday"),
        .birthStone = QT_TRANSLATE_NOOP("Signs", "Pearl"),
        .quality = QT_TRANSLATE_NOOP("Signs", "Cardinal"),
        .compatibility = QT_TRANSLATE_NOOP("Signs", "Pisces, Scorpio"),
        .famousPersons = QT_TRANSLATE_NOOP(
            "Signs", "Julius Caesar, Helen Keller, George Orwell, Nelson Mandela, Lady Diana"),
        .designStyle = QT_TRANSLATE_NOOP(
            "Signs", "Keep lots of comfortable cushions and pillows spread across your sofas. Display family "
                     "photographs and keepsakes on every shelf and table."),
        .designKeywords = QT_TRANSLATE_NOOP("Signs", "Warm , Caring"),
        .favouriteColor = QT_TRANSLATE_NOOP("Signs", "Silver"),
        .otherFavouriteColors = QT_TRANSLATE_NOOP("Signs", "Perwinkle , Pearl"),
        .designSignature =
            QT_TRANSLATE_NOOP("Signs", "A family photo will keep you oriented with your family."),
        .designAttributes = QT_TRANSLATE_NOOP(
            "Signs",
            "You ideas will be homely and imaginative. You want a cozy nest where the family feels safe."),
        .positiveTraits = QT_TRANSLATE_NOOP(
            "Signs",
            "You are very sensitive in nature and generally feel the moods of the people around you long "
            "before they say a word. You are caring, nurturing and deeply devoted to your family, and home "
            "is the place where your heart truly lives. You have a wonderful memory and treasure the past, "
            "keeping old photographs, letters and cherished keepsakes close to you. You are intuitive, "
            "imaginative and remarkably perceptive, and you very often sense exactly what someone needs "
            "before they even ask for it. You are loyal to the people you love and will go to great lengths "
            "to protect them from harm. Your kindness makes others feel safe, and friends come to you for "
            "comfort, good advice and a warm meal. You are also tenacious, and once you decide to hold on to "
            "something you rarely let it go. Your gentle strength and generous heart make you a truly "
            "comforting presence in any home."),
        .negativeTraits = QT_TRANSLATE_NOOP(
            "Signs",
            "You are very moody and do not stand up well to criticism, taking even gentle remarks to heart. "
            "You can be overly sensitive and easily hurt, and you may withdraw into your shell when you feel "
            "wounded. You sometimes cling to the past and find it hard to let go of old hurts, grudges and "
            "disappointments that are best left behind. Your protective nature can turn into possessiveness, "
            "and you may smother the people you love. You can be manipulative when you feel insecure, using "
            "guilt to get your way. Your worries may sometimes grow far larger than the problems behind "
            "them."),
    },
    {
        .index = 4,
        .name = QT_TRANSLATE_NOOP("Signs", "Leo"),
        .element = QT_TRANSLATE_NOOP("Signs", "Fire"),
        .rulingPlanet = QT_TRANSLATE_NOOP("Signs", "The Sun"),
        .luckyNumber = "8, 9",
        .luckyColor = QT_TRANSLATE_NOOP("Signs", "Gold"),
        .luckyDay = QT_TRANSLATE_NOOP("Signs", "Sunday"),
        .birthStone = QT_TRANSLATE_NOOP("Signs", "Ruby"),
        .quality = QT_TRANSLATE_NOOP("Signs", "Fixed"),
        .compatibility = QT_TRANSLATE_NOOP("Signs", "Aries, Sagittarius"),
        .famousPersons = QT_TRANSLATE_NOOP(
            "Signs", "Napoleon Bonaparte, Bernard Shaw, Henry Ford, Alfred Hitchcock, Neil Armong, Madonna"),
        .designStyle = QT_TRANSLATE_NOOP(
            "Signs",
            "Try out something adventurous with fancy light fittings. Add gold accents, warm colors and a "
            "grand mirror for a bold statement."),
        .designKeywords = QT_TRANSLATE_NOOP("Signs", "Creative , Regal, Imaginative"),
        .favouriteColor = QT_TRANSLATE_NOOP("Signs", "Gold"),
        .otherFavouriteColors = QT_TRANSLATE_NOOP("Signs", "Red , Purple"),
        .designSignature =
            QT_TRANSLATE_NOOP("Signs", "You can display a full length mirror or a family photo album."),
        .designAttributes = QT_TRANSLATE_NOOP(
            "Signs",
            "You will like to have a sunny and warm home. Your rooms should feel grand and welcoming, with "
            "space to entertain your guests."),
        // Two texts joined, with nothing between "others." and "You love", as they always have been.
        .positiveTraits = QT_TRANSLATE_NOOP(
            "Signs",
            "You are leaders and have a magnetic personality. You walk into a room and people notice you, "
            "drawn to your warmth, your confidence and your natural sense of style. You are generous, "
            "big-hearted and loyal, and you truly love to share your good fortune with others."
            "You love drama and being cast in the main role. You have a creative streak that shines in "
            "everything you do, from the way you dress to the way you entertain your guests. You are "
            "enthusiastic and optimistic, and your cheerful energy can lift the spirits of everyone around "
            "you. You are proud in the best sense, holding yourself to high standards and always striving to "
            "do things well. You are a devoted friend and a faithful partner who will always stand by the "
            "people you love through thick and thin. You enjoy luxury, color and celebration, and you know "
            "how to turn an ordinary evening into a special occasion. Your courage, dignity and kindness "
            "make you a natural role model, and people feel brighter simply for being in your company."),
        .negativeTraits = QT_TRANSLATE_NOOP(
            "Signs",
            "You have a violent temper. When your pride is wounded you can roar, and those around you may "
            "feel the force of your anger. You love attention and may become sulky or resentful when the "
            "spotlight moves to someone else. You can be vain and arrogant, and you sometimes expect others "
            "to admire you without question. You may be bossy and domineering, insisting that things be done "
            "your way. You can also be extravagant, spending far too freely simply to impress people. Your "
            "stubborn pride may prevent you from admitting mistakes or apologizing, even when you know you "
            "are in the wrong. You sometimes find it very hard to share the credit with others."),
    },
    {
        .index = 5,
        .name = QT_TRANSLATE_NOOP("Signs", "Virgo"),
        .element = QT_TRANSLATE_NOOP("Signs", "Earth"),
        .rulingPlanet = QT_TRANSLATE_NOOP("Signs", "Mercury"),
        .luckyNumber = "3, 5",
        .luckyColor = QT_TRANSLATE_NOOP("Signs", "Blue"),
        .luckyDay = QT_TRANSLATE_NOOP("Signs", "Wednesday"),
        .birthStone = QT_TRANSLATE_NOOP("Signs", "Sapphire"),
        .quality = QT_TRANSLATE_NOOP("Signs", "Mutable"),
        .compatibility = QT_TRANSLATE_NOOP("Signs", "Capricorn, Taurus"),
        .famousPersons = QT_TRANSLATE_NOOP(
            "Signs", "Mother Teresa, Agatha Christie, Michael Jackson, Stephen King, Jimmy Connors"),
        .designStyle = QT_TRANSLATE_NOOP(
            "Signs",
            "You will have a clean and neatly decorated home with everything in its place. Choose simple "
            "furniture, natural light and plenty of concealed storage."),
        .designKeywords = QT_TRANSLATE_NOOP("Signs", "Nature , Earthly"),
        .favouriteColor = QT_TRANSLATE_NOOP("Signs", "Blue"),
        .otherFavouriteColors = QT_TRANSLATE_NOOP("Signs", "Yellow-Green, Cream"),
        .designSignature = QT_TRANSLATE_NOOP(
            "Signs", "You can keep bookshelves and glass figurines that will add beauty to your place."),
        .designAttributes = QT_TRANSLATE_NOOP(
            "Signs",
            "You will pay a lot of attention to detail. Your spaces are practical, tidy and carefully "
            "planned to the inch."),
        .positiveTraits = QT_TRANSLATE_NOOP(
            "Signs",
            "You are very modest by nature. You prefer to let your work speak for itself rather than seek "
            "praise or attention. You are practical, hardworking and wonderfully organized, with a keen eye "
            "for detail that others often miss. You are analytical and clear-thinking, and you enjoy solving "
            "puzzles in a careful and methodical way. You are always ready to lend a helping hand, and your "
            "thoughtful service makes a real difference to the people around you. Your reliability and "
            "honesty make you someone everyone can trust."),
        .negativeTraits = QT_TRANSLATE_NOOP(
            "Signs",
            "Your need for neatness may make them fussy and hard to please. You can be overly critical of "
            "yourself and others, picking out every small flaw you see. You tend to worry too much about "
            "details and may become anxious or nervous under pressure. You can also be a perfectionist who "
            "finds it hard to relax until every last job is done."),
    },
    {
        .index = 6,
        .name = QT_TRANSLATE_NOOP("Signs", "Libra"),
        .element = QT_TRANSLATE_NOOP("Signs", "Air"),
        .rulingPlanet = QT_TRANSLATE_NOOP("Signs", "Venus"),
        .luckyNumber = "6, 9",
        .luckyColor = QT_TRANSLATE_NOOP("Signs", "Blue"),
        .luckyDay = QT_TRANSLATE_NOOP("Signs", "Friday"),
        .birthStone = QT_TRANSLATE_NOOP("Signs", "Opal"),
        .quality = QT_TRANSLATE_NOOP("Signs", "Cardinal"),
        .compatibility = QT_TRANSLATE_NOOP("Signs", "Aquarius, Gemini"),
        .famousPersons = QT_TRANSLATE_NOOP(
            "Signs", "Oscar Wilde, Mohandas Gandhi, Luciano Pavarotti, Julie Andrews, T. S. Elliot"),
        .designStyle = QT_TRANSLATE_NOOP(
            "Signs",
            "You will prefer everything to be matching from the curtains to the cushions. Choose soft pastel "
            "shades and fine art."),
        .designKeywords = QT_TRANSLATE_NOOP("Signs", "Gracious , Beauty, Peaceful, Harmony"),
        .favouriteColor = QT_TRANSLATE_NOOP("Signs", "Blue"),
        .otherFavouriteColors = QT_TRANSLATE_NOOP("Signs", "Opal"),
        .designSignature = QT_TRANSLATE_NOOP(
            "Signs", "An indoor plant in a classic container will add charm to your place."),
        .designAttributes = QT_TRANSLATE_NOOP(
            "Signs",
            "You will have everything balanced in your designing. Symmetry, harmony and graceful lines "
            "matter to you in every single room."),
        .positiveTraits = QT_TRANSLATE_NOOP(
            "Signs",
            "You are highly diplomatic individuals. You have a natural talent for seeing both sides of a "
            "story and bringing people together in harmony. You are charming, kind and sociable, and you "
            "make everyone feel welcome and at ease in your company. You have a strong sense of fairness and "
            "justice, and you will always try to find a solution that suits everyone. You love beauty in all "
            "its forms, from art and music to elegant clothes and a well-arranged room. You are romantic and "
            "affectionate, and you value close partnerships, lasting friendships and the simple joy of "
            "sharing life with someone special. Your refined taste, gentle manner and easygoing nature make "
            "you a delightful companion and a peacemaker wherever you go."),
        .negativeTraits = QT_TRANSLATE_NOOP(
            "Signs",
            "You cannot take make decisions for themselves. You weigh every option so carefully that you may "
            "end up doing nothing at all. You dislike conflict and may agree with others just to keep the "
            "peace. You can be vain and overly concerned with appearances, and you may judge others by how "
            "they look. You may also depend too much on others for approval, advice and support."),
    },
    {
        .index = 7,
        .name = QT_TRANSLATE_NOOP("Signs", "Scorpio"),
        .element = QT_TRANSLATE_NOOP("Signs", "Water"),
        .rulingPlanet = QT_TRANSLATE_NOOP("Signs", "Pluto and Mars"),
        .luckyNumber = "2, 4",
        .luckyColor = QT_TRANSLATE_NOOP("Signs", "Burgundy and Black"),
        .luckyDay = QT_TRANSLATE_NOOP("Signs", "Tuesday"),
        .birthStone = QT_TRANSLATE_NOOP("Signs", "Topaz"),
        .quality = QT_TRANSLATE_NOOP("Signs", "Fixed"),
        .compatibility = QT_TRANSLATE_NOOP("Signs", "Cancer, Pisces"),
        .famousPersons = QT_TRANSLATE_NOOP(
            "Signs", "John Keats, Robert Louis Stevenson, Pablo Picasso, Bill Gates, Julia Roberts"),
        .designStyle = QT_TRANSLATE_NOOP(
            "Signs",
            "You can go in for exotic accessories of deep red and black. Add dim lighting and rich velvet "
            "fabric for a hint of mystery."),
        .designKeywords = QT_TRANSLATE_NOOP("Signs", "Mystery , Intense"),
        .favouriteColor = QT_TRANSLATE_NOOP("Signs", "Burgundy"),
        .otherFavouriteColors = QT_TRANSLATE_NOOP("Signs", "Black , White"),
        .designSignature = QT_TRANSLATE_NOOP("Signs", "You can keep a trunk or something similar."),
        .designAttributes = QT_TRANSLATE_NOOP(
            "Signs",
            "Your design will be passionate and bold. You love drama, depth and a hint of the unknown."),
        .positiveTraits = QT_TRANSLATE_NOOP(
            "Signs",
            "You are intense and ong willed people who put your whole heart into everything you do. You are "
            "determined and resourceful, and once you set a goal nothing will stand in your way. You have a "
            "sharp mind and a keen intuition that lets you see through appearances to the truth beneath. You "
            "are fiercely loyal to those you love, and your friendships run deep and last for a lifetime. "
            "You are brave in the face of difficulty and have a remarkable ability to rise again after every "
            "setback. You keep a sense of mystery about you that others find fascinating, and you can always "
            "be relied on to keep any secret. Your passion, focus and inner strength make you a powerful "
            "ally and an unforgettable friend."),
        .negativeTraits = QT_TRANSLATE_NOOP(
            "Signs",
            "Your bluntness may hurt a lot of people. You can be jealous and possessive, and you find it "
            "very hard to forgive anyone who betrays your trust. You tend to be secretive and suspicious, "
            "keeping your feelings hidden even from those close to you. When you feel wronged you may become "
            "vengeful and hold a grudge for many years. Your need for control can make you manipulative at "
            "times, especially when you feel threatened. You may also be obsessive, pursuing your goals with "
            "an intensity that wears others out."),
    },
    {
        .index = 8,
        .name = QT_TRANSLATE_NOOP("Signs", "Sagittarius"),
        .element = QT_TRANSLATE_NOOP("Signs", "Fire"),
        .rulingPlanet = QT_TRANSLATE_NOOP("Signs", "Jupiter"),
        .luckyNumber = "5, 7",
        .luckyColor = QT_TRANSLATE_NOOP("Signs", "Purple"),
        .luckyDay = QT_TRANSLATE_NOOP("Signs", "Thursday"),
        .birthStone = QT_TRANSLATE_NOOP("Signs", "Turquoise"),
        .quality = QT_TRANSLATE_NOOP("Signs", "Mutable"),
        .compatibility = QT_TRANSLATE_NOOP("Signs", "Aries, Leo"),
        .famousPersons = QT_TRANSLATE_NOOP(
            "Signs",
            "Noadamus, Ludwig von Beethoven, Jane Austen, Mark Twain, Winston Churchill, Walt Disney, Frank "
            "Sinatra"),
        .designStyle = QT_TRANSLATE_NOOP(
            "Signs",
            "Design a place with wonderful pieces of decoration. Fill your shelves with colorful souvenirs "
            "and books gathered on all your travels."),
        .designKeywords = QT_TRANSLATE_NOOP("Signs", "Ethnic , Multicultural"),
        .favouriteColor = QT_TRANSLATE_NOOP("Signs", "Purple"),
        .otherFavouriteColors = QT_TRANSLATE_NOOP("Signs", "Turquoise"),
        .designSignature = QT_TRANSLATE_NOOP("Signs", "You can keep a globe or a game."),
        .designAttributes = QT_TRANSLATE_NOOP(
            "Signs",
            "Your place will be bright and cheery which makes guests feel welcome. Your design is open, "
            "relaxed and full of tales from the faraway places you have explored."),
        .positiveTraits = QT_TRANSLATE_NOOP(
            "Signs",
            "You are a happy go lucky lot who greet every new day as an adventure waiting to happen. You are "
            "optimistic, cheerful and full of good humor, and your laughter is wonderfully infectious. You "
            "love freedom and travel, and you are never happier than when you are exploring new places, new "
            "cultures and new ideas. You are honest and open-minded, and you enjoy long conversations about "
            "life, philosophy and the meaning of things. You are generous with your time and your "
            "friendship, and you are always ready to lend a hand or share a laugh. You have a natural "
            "curiosity that keeps you reading, learning and asking questions throughout your life. You are "
            "easygoing and tolerant, and you accept people as they are without judging them. Your enthusiasm "
            "is a gift to everyone around you, and your bright and hopeful spirit can turn even a dull "
            "afternoon into something to remember."),
        .negativeTraits = QT_TRANSLATE_NOOP(
            "Signs",
            "You may be too outspoken for your own good, saying exactly what you think without considering "
            "how others will feel. You can be restless and impatient, and you hate being tied down by rules "
            "or routines. You sometimes make promises you cannot keep because you agree to everything in the "
            "excitement of the moment. You may also be careless with money, details and practical matters."),
    },
    {
        .index = 9,
        .name = QT_TRANSLATE_NOOP("Signs", "Capricorn"),
        .element = QT_TRANSLATE_NOOP("Signs", "Earth"),
        .rulingPlanet = QT_TRANSLATE_NOOP("Signs", "Saturn"),
        .luckyNumber = "8, 2",
        .luckyColor = QT_TRANSLATE_NOOP("Signs", "Brown"),
        .luckyDay = QT_TRANSLATE_NOOP("Signs", "Saturday"),
        .birthStone = QT_TRANSLATE_NOOP("Signs", "Garnet"),
        .quality = QT_TRANSLATE_NOOP("Signs", "Cardinal"),
        .compatibility = QT_TRANSLATE_NOOP("Signs", "Taurus, Virgo"),
        .famousPersons = QT_TRANSLATE_NOOP(
            "Signs",
            "Sir Isaac Newton, Rudyard Kipling, Joseph Stalin, Martin Luther King, Elvis Presley, Mohammed "
            "Ali, Tiger Woods"),
        .designStyle = QT_TRANSLATE_NOOP(
            "Signs",
            "You can display family heirlooms in positions that catch the eye. Choose classic wooden "
            "furniture that is solid and built to last for ages."),
        .designKeywords = QT_TRANSLATE_NOOP("Signs", "Classic , Elegance"),
        .favouriteColor = QT_TRANSLATE_NOOP("Signs", "Brown"),
        .otherFavouriteColors = QT_TRANSLATE_NOOP("Signs", "Forest Green"),
        .designSignature = QT_TRANSLATE_NOOP("Signs", "A trophy or family heirloom."),
        .designAttributes = QT_TRANSLATE_NOOP(
            "Signs",
            "You will pay a lot of attention to quality and tradition. Your design is timeless and elegant, "
            "made of things that last."),
        .positiveTraits = QT_TRANSLATE_NOOP(
            "Signs",
            "You are people with a traditional frame of mind who value history, family and the lessons of "
            "experience. You are ambitious, disciplined and hard-working, and you are prepared to climb "
            "slowly but steadily towards the top. You are responsible and dependable, and others trust you "
            "to keep your promises and finish what you start. You are practical and patient, with a "
            "realistic view of the world and a talent for careful planning. You have a dry and clever sense "
            "of humor that often surprises the people who come to know you. You are loyal to your family and "
            "friends and will work tirelessly to provide for them and keep them safe and secure. Your quiet "
            "determination and sound judgment make you a respected figure at home and at work."),
        .negativeTraits = QT_TRANSLATE_NOOP(
            "Signs",
            "You are very rigid in nature and not very open to new ideas or different ways of doing things. "
            "You can be pessimistic, expecting the worst and worrying about everything that might go wrong, "
            "which may stop you from enjoying the good things you have worked for. Your ambition may make "
            "you cold or calculating, and you sometimes put work before the people you love. You can be "
            "stubborn and set in your ways, and you find it hard to admit you are wrong. You may also be too "
            "reserved to show your feelings, which can lead others to think you do not care."),
    },
    {
        .index = 10,
        .name = QT_TRANSLATE_NOOP("Signs", "Aquarius"),
        .element = QT_TRANSLATE_NOOP("Signs", "Air"),
        .rulingPlanet = QT_TRANSLATE_NOOP("Signs", "Uranus and Saturn"),
        .luckyNumber = "1, 7",
        .luckyColor = QT_TRANSLATE_NOOP("Signs", "Violet"),
        .luckyDay = QT_TRANSLATE_NOOP("Signs", "Wednesday"),
        .birthStone = QT_TRANSLATE_NOOP("Signs", "Amethyst"),
        .quality = QT_TRANSLATE_NOOP("Signs", "Fixed"),
        .compatibility = QT_TRANSLATE_NOOP("Signs", "Taurus, Virgo"),
        .famousPersons = QT_TRANSLATE_NOOP(
            "Signs", "Wolfgang Amadeus Mozart, Lord Byron, Charles Darwin, Abraham Lincoln, Charles Dickens"),
        .designStyle = QT_TRANSLATE_NOOP(
            "Signs",
            "You will be more interested in technology and clever gadgets than in ornaments. Choose sleek "
            "modern furniture, unusual shapes and lots of space."),
        .designKeywords = QT_TRANSLATE_NOOP("Signs", "Eccentric , Unique"),
        .favouriteColor = QT_TRANSLATE_NOOP("Signs", "Violet"),
        .otherFavouriteColors = QT_TRANSLATE_NOOP("Signs", "Silver , Gold"),
        .designSignature =
            QT_TRANSLATE_NOOP("Signs", "A high definition TV or laptop will be your idea of decoration."),
        .designAttributes = QT_TRANSLATE_NOOP(
            "Signs",
            "You will have original elements and art in your home. Your design is unique, daring and always "
            "ahead of its time."),
        .positiveTraits = QT_TRANSLATE_NOOP(
            "Signs",
            "You are magnetic in nature and people get drawn to your original mind and your friendly, open "
            "manner. You are independent and inventive, always looking for new ways to see the world and new "
            "ways of doing things. You are a humanitarian at heart who cares deeply about fairness and the "
            "well-being of others. You are intelligent and forward-thinking, and your ideas are often years "
            "ahead of their time. You enjoy good company and lively debate, and you treat everyone as an "
            "equal whatever their background. You are tolerant, open-minded and refreshingly honest, and "
            "never afraid to stand apart from the crowd. Your unique outlook, your loyalty to your friends "
            "and your belief in a better future make you an inspiring and unforgettable presence in any "
            "group."),
        .negativeTraits = QT_TRANSLATE_NOOP(
            "Signs",
            "You do not make friends very easily inspite of your friendly manner, because you keep people at "
            "a safe distance. You can be detached and aloof, and you may seem cool or unemotional even to "
            "those closest to you. You are fiercely independent and dislike being told what to do, which can "
            "make you rebellious or contrary. You can be stubborn about your opinions and unwilling to "
            "listen to other points of view. You sometimes act unpredictably, changing plans without warning "
            "and leaving friends and family unsure of what you will do next or where they stand with you. "
            "You may care more about humanity as a whole than you do about the individuals in your life."),
    },
    {
        .index = 11,
        .name = QT_TRANSLATE_NOOP("Signs", "Pisces"),
        .element = QT_TRANSLATE_NOOP("Signs", "Water"),
        .rulingPlanet = QT_TRANSLATE_NOOP("Signs", "Neptune and Jupiter"),
        .luckyNumber = "2, 6",
        .luckyColor = QT_TRANSLATE_NOOP("Signs", "Sea green"),
        .luckyDay = QT_TRANSLATE_NOOP("Signs", "Friday"),
        .birthStone = QT_TRANSLATE_NOOP("Signs", "Aquamarine"),
        .quality = QT_TRANSLATE_NOOP("Signs", "Mutable"),
        .compatibility = QT_TRANSLATE_NOOP("Signs", "Taurus, Virgo"),
        .famousPersons = QT_TRANSLATE_NOOP(
            "Signs",
            "Albert Einstein, Nicolaus Copernicus, George Washington, Alexander Graham Bell, Jerry Lewis"),
        .designStyle = QT_TRANSLATE_NOOP(
            "Signs",
            "You will be interested in sea colored stuff such as blues and greens. Add soft fabrics, flowing "
            "curtains and a small water feature."),
        .designKeywords = QT_TRANSLATE_NOOP("Signs", "Mix and Match, New Look"),
        .favouriteColor = QT_TRANSLATE_NOOP("Signs", "Sea Green"),
        .otherFavouriteColors = QT_TRANSLATE_NOOP("Signs", "Green-Blue"),
        .designSignature = QT_TRANSLATE_NOOP("Signs", "Decorative masks will be a hit with you."),
        .designAttributes = QT_TRANSLATE_NOOP(
            "Signs",
            "You will find it difficult to decide on one style, since so many ideas appeal to you. Your "
            "design will be dreamy, soft and gently romantic."),
        .positiveTraits = QT_TRANSLATE_NOOP(
            "Signs",
            "You are very adjusting, friendly and good- natured, and you get along easily with all kinds of "
            "people. You are compassionate and very kind, and you feel the joys and sorrows of others as if "
            "they were your own. You are deeply imaginative, with a rich inner world full of dreams, music "
            "and poetry. You are intuitive and artistic, and you often express your deepest feelings through "
            "painting, dance, writing or other creative work that touches the heart. You are gentle and "
            "generous, always ready to help anyone in need without asking for anything in return. Your "
            "sensitivity, warmth and quiet understanding make you a soothing friend and a true source of "
            "comfort to those around you."),
        .negativeTraits = QT_TRANSLATE_NOOP(
            "Signs",
            "You want people to sympathize with your personal troubles, and you may play the victim to gain "
            "attention. You can be indecisive and easily led, and you may drift without a clear sense of "
            "direction. You sometimes escape into daydreams instead of facing reality, and you may put off "
            "hard decisions hoping that problems will simply solve themselves. You can also be oversensitive "
            "and too easily hurt by careless words."),
    },
}};

static_assert([] {
    for (int i = 0; i < SignCount; ++i) {
        if (Catalogue[i].index != i)
            return false;
    }
    return true;
}());

bool isSunSign(ReadingValue value)
{
    return value == ReadingValue::SunSign || value == ReadingValue::DesignSunSign;
}

// Each number in the digits of the reader's locale, which the language sets (Arabic-Indic ones in
// Egypt's Arabic), between the separators the catalogue writes.
QString inShownDigits(const QString& numbers)
{
    static const QRegularExpression Number(QStringLiteral("[0-9]+"));
    const QLocale locale;
    QString shown;
    qsizetype copied = 0;
    for (const QRegularExpressionMatch& number : Number.globalMatch(numbers)) {
        shown +=
            numbers.mid(copied, number.capturedStart() - copied) + locale.toString(number.captured().toInt());
        copied = number.capturedEnd();
    }
    return shown + numbers.mid(copied);
}

} // namespace

const std::array<Sign, SignCount>& signs()
{
    return Catalogue;
}

const Sign* findSign(QStringView name)
{
    const auto found = std::find_if(Catalogue.begin(), Catalogue.end(),
                                    [name](const Sign& sign) { return name == QLatin1String(sign.name); });
    return found == Catalogue.end() ? nullptr : &*found;
}

const char* Sign::text(ReadingValue value) const
{
    switch (value) {
    case ReadingValue::SunSign:
    case ReadingValue::DesignSunSign:
        return name;
    case ReadingValue::Element:
        return element;
    case ReadingValue::RulingPlanet:
        return rulingPlanet;
    case ReadingValue::LuckyNumber:
        return luckyNumber;
    case ReadingValue::LuckyColor:
        return luckyColor;
    case ReadingValue::LuckyDay:
        return luckyDay;
    case ReadingValue::BirthStone:
        return birthStone;
    case ReadingValue::Quality:
        return quality;
    case ReadingValue::Compatibility:
        return compatibility;
    case ReadingValue::FamousPersons:
        return famousPersons;
    case ReadingValue::DesignStyle:
        return designStyle;
    case ReadingValue::DesignKeywords:
        return designKeywords;
    case ReadingValue::DesignFavouriteColor:
        return favouriteColor;
    case ReadingValue::DesignOtherFavouriteColors:
        return otherFavouriteColors;
    case ReadingValue::DesignSignature:
        return designSignature;
    case ReadingValue::DesignAttributes:
        return designAttributes;
    }
    return "";
}

const char* Sign::text(Trait trait) const
{
    return trait == Trait::Positive ? positiveTraits : negativeTraits;
}

QString Sign::englishValue(ReadingValue value) const
{
    const QString text = QLatin1String(this->text(value));
    return isSunSign(value) ? text.toUpper() : text;
}

QString Sign::englishTraits(Trait trait) const
{
    return QLatin1String(text(trait));
}

QString Sign::shownName() const
{
    return QCoreApplication::translate("Signs", name);
}

QString Sign::shownValue(ReadingValue value) const
{
    if (value == ReadingValue::LuckyNumber)
        return inShownDigits(englishValue(value));
    const QString text = QCoreApplication::translate("Signs", this->text(value));
    return isSunSign(value) ? text.toUpper() : text;
}

QString Sign::shownTraits(Trait trait) const
{
    return QCoreApplication::translate("Signs", text(trait));
}

QString Sign::picture() const
{
    return QStringLiteral(":/signs/%1.svg").arg(englishName().toLower());
}
