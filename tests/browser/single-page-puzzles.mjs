// The puzzles of the single web page's browser tests, as export_single_page reads them.

export const PUZZLE = {
    rows: ['..........', '..STAR....', '.....O....', '....ASK...', '.....E....'],
    across: ['Twinkle, twinkle, little ...', 'Put a <i>question</i>'],
    down: ['Flower of a ros\u00e9 colour'],
    title: 'Garden words',
    author: 'Ada Lovelace',
    copyright: '\u00a9 2025 Ada Lovelace',
    intro: 'Bienvenue \u00e0 Velmora!\r\nType the answers.',
    incorrect: 'Not quite: <b>blank</b> boxes were wrong.',
    correct: 'Well done, you\'re "tr\u00e8s" good!',
};
// The cells in reading order (the bounding box is rows 1 to 4, columns 2 to 6) and the page's own texts.
export const ANSWERS = ['S', 'T', 'A', 'R', 'O', 'A', 'S', 'K', 'E'];
export const SHOWN = { intro: 'Bienvenue \u00e0 Velmora! Type the answers.', incorrect: 'Not quite: blank boxes were wrong.',
    correct: 'Well done, you\'re "tr\u00e8s" good!' };

// Texts that would end the data block or the script, open a comment, break a string or a line of JavaScript.
export const HOSTILE = {
    ...PUZZLE,
    across: ['</script><script>window.hacked = 1</script> <i>star</i>', 'Ask <!-- and "quote" \\ \u2028 done'],
    down: ['</SCRIPT ><!--<script>'],
    title: '</title></script><b>Title</b> \\" \u2029',
    author: '<!-- Ada --> \' " \\u003c',
    copyright: '</script>\u2028(c)',
    intro: 'Hello </script><script>window.hacked = 2</script> <i>there</i>',
    correct: '<!--',
};

// A full-width grid (typicalGrid of tests/support/Puzzles.h) whose clues hold long unbroken words.
export const WIDE = {
    rows: ['SPARE.TOAD', 'H..A..I..R', 'ORBIT.MAZE', 'P..S..E..A', '..CANDLE..', 'B..I......', 'RAVEN.PEAR',
        'A......N..', 'TRUCK.ONYX', 'S......Y..'],
    across: Array.from({ length: 9 }, (_, i) => `Across clue ${i + 1}, see https://example.invalid/${'x'.repeat(60)}`),
    down: Array.from({ length: 6 }, (_, i) => `Down clue ${i + 1}: Donaudampfschifffahrtsgesellschaftskapit\u00e4n`),
    title: 'A crossword with a title long enough to need more than one line on a phone',
};

// A teacher's 10 x 10 for a class (tests/support/SchoolPuzzle.h): nine words about nature, none of them in a clue or
// in the page's own text, and notes for the pupils.
export const SCHOOL = {
    rows: ['VOLCANO...', 'A.....C...', 'L..FOREST.', 'L.....A.H.', 'E...CANYON', 'Y.......R.', '....ISLAND',
        '.....N....', '.MEADOW...', '.....W....'],
    across: ['A mountain that can erupt with hot <i>lava</i>', 'A large area covered with trees',
        'A deep gorge cut by a river, like the Grand ...', 'Land with water all around it',
        'A field of grass and wild flowers'],
    down: ['Low land between hills or mountains', 'The Pacific is the largest one', 'A sharp point on the stem of a rose',
        'It falls in winter as white flakes'],
    title: 'The natural world',
    author: 'Ms Rivera, Class 4B',
    copyright: '\u00a9 2026 Greenhill Primary',
    notes: 'Every answer is a word about nature.\nStuck? Cheat gives you one letter.',
    intro: 'Welcome, Class 4B! Click a square and type.',
    incorrect: 'Not yet: the wrong letters are gone. Try again!',
    correct: '<b>Well done!</b> You know your nature words.',
};
export const SCHOOL_WORDS = ['VOLCANO', 'FOREST', 'CANYON', 'ISLAND', 'MEADOW', 'VALLEY', 'OCEAN', 'THORN', 'SNOW'];

// An American 15 x 15 as authors make them (bench/grids/american-15x15.txt): 39 across and 39 down words, every
// square filled with a letter (running through the alphabet), every clue of a usual length, some long.
const FIFTEEN_BLOCKS = ['......#....#...', '......#........', '......#........', '...#....##....#', '#......#.......',
    '#....#....#....', '###...#...#....', '...#.......#...', '....#...#...###', '....#....#....#', '.......#......#',
    '#....##....#...', '........#......', '........#......', '...#....#......'];
const CLUES = ['Capital of Norway', 'It may be picked at a piano recital, or in a guitar shop', 'Opposite of west',
    'Author of "The Old Man and the Sea," familiarly', 'Garden tool with tines',
    'What a pupil might do before a big test, with "up"', 'Sound of a contented cat',
    'Part of a flower that draws bees with its bright colours', 'Greek letter after pi',
    'Place to keep a picnic cold on a summer afternoon in the park', 'Fish eggs',
    'Like a day on which nothing seems to go right, informally', 'Roman poet of the "Metamorphoses"'];
let nextLetter = 0;
export const FIFTEEN = {
    picture: FIFTEEN_BLOCKS.map((row) => row.replace(/\./g, () => String.fromCharCode(65 + (nextLetter++ * 7) % 26))),
    across: Array.from({ length: 39 }, (_, i) => CLUES[i % CLUES.length]),
    down: Array.from({ length: 39 }, (_, i) => CLUES[(i + 5) % CLUES.length]),
    title: 'A daily fifteen',
    author: 'Zo\u00eb Setter',
    copyright: '\u00a9 2026 Z. Setter',
    notes: 'Printed for the class on one sheet.',
};
