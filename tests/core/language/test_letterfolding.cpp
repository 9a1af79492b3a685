#include "core/language/LetterFolding.h"

#include <QTest>

using namespace velmora;
using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(velmora::Language)

class TestLetterFolding : public QObject {
    Q_OBJECT
private Q_SLOTS:
    /* the letters of each language as a grid of A to Z holds them */
    void foldToGrid_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected"); // "" for none

        const auto row = [](const char* name, Language language, const QString& text, const QString& expected) {
            QTest::newRow(name) << language << text << expected;
        };
        row("en: plain letters, upper case", Language::English, u"crossword"_s, u"CROSSWORD"_s);
        row("en: accents dropped", Language::English, u"cafénaïveÜber"_s, u"CAFENAIVEUBER"_s);
        row("en: written decomposed", Language::English, u"Cafe\u0301"_s, u"CAFE"_s);
        row("en: letters that do not come apart", Language::English, u"ßÆœØŁđ"_s, u"SSAEOEOLD"_s);

        row("de: Ä Ö Ü", Language::German, u"ÄÖÜ"_s, u"AEOEUE"_s);
        row("de: ä ö ü", Language::German, u"KäseÖlTür"_s, u"KAESEOELTUER"_s);
        row("de: ß", Language::German, u"Straße"_s, u"STRASSE"_s);
        row("de: capital ẞ", Language::German, u"GROẞ"_s, u"GROSS"_s);
        row("de: an umlaut written decomposed", Language::German, u"Ka\u0308se"_s, u"KAESE"_s);
        row("de: an umlaut's diaeresis beside another mark", Language::German, u"a\u0323\u0308"_s, u"AE"_s);
        row("de: other accents dropped", Language::German, u"Café"_s, u"CAFE"_s);
        row("de: a diaeresis on another letter dropped", Language::German, u"Citroën"_s, u"CITROEN"_s);
        row("de: Ñ", Language::German, u"Piñata"_s, u"PINATA"_s);

        row("fr: accents dropped", Language::French, u"élèveoùçà"_s, u"ELEVEOUCA"_s);
        row("fr: Œ", Language::French, u"Œuvre"_s, u"OEUVRE"_s);
        row("fr: Æ", Language::French, u"Lætitia"_s, u"LAETITIA"_s);
        row("fr: Ç", Language::French, u"GARÇON"_s, u"GARCON"_s);
        row("fr: a diaeresis dropped", Language::French, u"capharnaümNoël"_s, u"CAPHARNAUMNOEL"_s);

        row("es: Ñ", Language::Spanish, u"AñoÑANDÚ"_s, u"ANONANDU"_s);
        row("es: Ü", Language::Spanish, u"pingüino"_s, u"PINGUINO"_s);
        row("es: acute accents", Language::Spanish, u"corazónárbol"_s, u"CORAZONARBOL"_s);

        row("it: grave and acute accents", Language::Italian, u"cittàperchépiù"_s, u"CITTAPERCHEPIU"_s);

        row("nl: IJ as I and J", Language::Dutch, u"ijsIJssel"_s, u"IJSIJSSEL"_s);
        row("nl: the ligature Ĳ", Language::Dutch, u"Ĳsselĳs"_s, u"IJSSELIJS"_s);
        row("nl: a diaeresis dropped", Language::Dutch, u"coöperatiegeëerd"_s, u"COOPERATIEGEEERD"_s);
        row("nl: acute accents", Language::Dutch, u"één"_s, u"EEN"_s);

        row("pt: tilde and cedilla", Language::Portuguese, u"açãoPÃO"_s, u"ACAOPAO"_s);
        row("pt: circumflex and acute", Language::Portuguese, u"vocêÂngela"_s, u"VOCEANGELA"_s);

        // what no grid square holds
        row("a space", Language::French, u"à la carte"_s, u""_s);
        row("a hyphen", Language::French, u"abat-jour"_s, u""_s);
        row("a digit", Language::German, u"A4"_s, u""_s);
        row("another script", Language::English, u"\u65E5\u672C"_s, u""_s);
        row("a Greek letter among Latin ones", Language::German, u"\u03B1ber"_s, u""_s);
        row("a character beyond the Basic Multilingual Plane", Language::Dutch, u"ij\U0001F600"_s, u""_s);
        row("nothing", Language::Spanish, u""_s, u""_s);
        row("a combining mark alone", Language::Italian, u"\u0301"_s, u""_s);
    }

    void foldToGrid()
    {
        QFETCH(Language, language);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        const std::optional<QByteArray> folded = velmora::foldToGrid(text, language);
        QCOMPARE(folded.has_value(), !expected.isEmpty());
        if (folded)
            QCOMPARE(QString::fromLatin1(*folded), expected);
    }

    /* only German folds a diaeresis to E; every language folds the rest alike */
    void onlyGermanUmlautsDiffer()
    {
        const QString text = u"Ärger über Öl, Straße, Œuvre, Ĳssel, Ñandú, ação"_s;
        for (const Language language : AllLanguages) {
            const std::optional<QByteArray> folded
                = velmora::foldToGrid(text, language, [](QChar ch) { return ch == u' ' || ch == u','; });
            QVERIFY(folded);
            QCOMPARE(*folded,
                language == Language::German ? QByteArray("AERGERUEBEROELSTRASSEOEUVREIJSSELNANDUACAO")
                                             : QByteArray("ARGERUBEROLSTRASSEOEUVREIJSSELNANDUACAO"));
        }
    }

    /* the languages' codes, which the options file keeps */
    void languageCodes()
    {
        QStringList codes;
        for (const Language language : AllLanguages) {
            codes.append(languageCode(language));
            QCOMPARE(languageOfCode(codes.back()), language);
        }
        QCOMPARE(codes, (QStringList {u"en"_s, u"de"_s, u"fr"_s, u"es"_s, u"it"_s, u"nl"_s, u"pt"_s}));
        QCOMPARE(languageOfCode(u"pl"), std::nullopt);
        QCOMPARE(languageOfCode(u""), std::nullopt);
    }
};

QTEST_GUILESS_MAIN(TestLetterFolding)
#include "test_letterfolding.moc"
