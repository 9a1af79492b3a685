// The single-page crossword: builds the grid and the clue lists from the data block, then lets the solver fill,
// check, reveal and keep the answers, with a timer and pencil marks. Clues and messages are the author's mark-up;
// the title, author, copyright and notes are plain text. The answers come scrambled and are undone here, so that
// the page's source shows none of them. A square's answer and its letters are strings: several letters in a rebus
// square, "." for a block of a diagramless page, where the solver finds the blocks. This script must never hold the characters that end a script element or open a
// comment.
'use strict';
(() => {
    /* The page's own words, all in this one table: a translation replaces the strings and keeps the {names}. */
    const TEXT = {
        grid: 'Grid', clues: 'Clues', across: 'Across', down: 'Down', notes: 'Notes',
        checkAnswers: 'Check my answers', cheat: 'Cheat', check: 'Check', reveal: 'Reveal',
        checkSquare: 'Check square', checkWord: 'Check word', checkPuzzle: 'Check puzzle', autocheck: 'Autocheck',
        revealSquare: 'Reveal square', revealWord: 'Reveal word', revealPuzzle: 'Reveal puzzle',
        pencil: 'Pencil', inkAll: 'Ink all', timer: 'Timer', time: 'Time', print: 'Print', rebus: 'Rebus',
        printLetters: 'Print with my letters', printBlank: 'Print blank', startOver: 'Start over',
        help: 'Help and keys', keys: 'Keys',
        kept: 'Your letters, marks and time are kept in this browser, on this device only, until you press ' +
            '"Start over".',
        cellName: '{number} {direction}, letter {index} of {length}',
        looseCell: 'Letter in row {row}, column {col}',
        pencilled: 'pencil', wrong: 'wrong', revealed: 'revealed', block: 'block', rebusEntry: 'several letters',
        see: 'See {label} {direction}',
        rebusOpen: 'Type the letters of the square, then press Enter.',
        allFilled: 'Every cell is already filled.',
        cheated: '{cell}: {letter}',
        empty: 'The grid is empty.',
        startOverQuestion: 'Start this crossword over? Every letter, mark and the time will be cleared.',
        revealPuzzleQuestion: 'Reveal every answer of this crossword?',
        nothingToCheck: 'There is no letter to check there yet.',
        allRight: 'Every letter checked is right.',
        wrongLetters: 'Wrong letters marked: {count}.',
        revealedCount: 'Squares revealed: {count}.',
        inked: 'Pencil letters written in ink: {count}.',
        solvedIn: 'Solved in {time}.',
        keyLetter: 'A to Z', doLetter: 'Types the letter and moves on along the word.',
        keyArrows: 'Arrow keys', doArrows: 'Move to the next square that way.',
        keyTab: 'Tab, Shift+Tab', doTab: 'Go to the next or the previous word; past the last, out to the buttons.',
        keyEnter: 'Enter', doEnter: 'Goes to the next word (a phone keyboard\'s "Next").',
        keySpace: 'Space', doSpace: 'Switches between across and down, as a second click or tap on the square does.',
        keyBackspace: 'Backspace', doBackspace: 'Empties the square, or the one before when it is empty, and moves back.',
        keyDelete: 'Delete', doDelete: 'Empties the square and stays.',
        keyHome: 'Home, End', doHome: 'Go to the first or the last square of the word.',
        doCheck: 'Check the square, the word.', doCheckPuzzle: 'Checks the puzzle.',
        doReveal: 'Reveal the square, the word, the puzzle.',
        doPencil: 'Turns Pencil on or off. Pencil letters are lighter: type one again with Pencil off, or press ' +
            '"Ink all", to write it in ink.',
        keyRebus: 'Insert', doRebus: 'Opens the square for several letters (a rebus), as "Rebus" does; Enter, ' +
            'Escape or Insert again puts them in and moves on.',
        keyBlock: '. (full stop)', doBlock: 'Marks the square as a block and moves on.',
    };
    /* "Solved in {time}." with its values put in */
    const say = (name, values) => TEXT[name].replace(/\{(\w+)\}/g, (_, key) => String(values[key]));

    const data = JSON.parse(document.getElementById('puzzle-data').textContent);
    // a page in another language brings its own words
    Object.assign(TEXT, data.texts);
    const byId = (id) => document.getElementById(id);
    const ACROSS = 'across';
    const DOWN = 'down';
    const DIAGRAMLESS = data.diagramless === true; // every square a box: the solver marks the blocks
    const BLOCK = '.';

    // What the author lets the solver do, and the help each action needs.
    const allows = { check: true, reveal: true, autocheck: true, cheat: true, timer: true, ...data.solving,
        rebus: data.rebus === true };
    const NEEDS = { checkSquare: 'check', checkWord: 'check', revealSquare: 'reveal', revealWord: 'reveal',
        revealPuzzle: 'reveal', autocheck: 'autocheck', cheat: 'cheat', timer: 'timer', rebus: 'rebus' };
    const allowed = (action) => !NEEDS[action] || allows[NEEDS[action]] !== false;
    const SHORTCUTS = { checkSquare: 'Alt+Q', checkWord: 'Alt+W', checkPuzzle: 'Alt+A', revealSquare: 'Alt+Shift+Q',
        revealWord: 'Alt+Shift+W', revealPuzzle: 'Alt+Shift+A', pencil: 'Alt+P', rebus: 'Alt+R' };

    const cells = []; // the letter cells in reading order: { row, col, answer, value, pencil, wrong, revealed, ... }
    const cellAt = new Map(); // "row,col" to its cell
    const words = []; // the across words, then the down words: the order of Tab
    let current = null;
    let rebus = null; // the square open for several letters, if any
    let direction = ACROSS;
    let solved = false;
    const modes = { pencil: false, autocheck: false, timerShown: true };
    const clock = { elapsed: 0, since: null, started: false, tick: 0 }; // milliseconds; since: Date.now() of the run

    function showProperties() {
        document.title = data.title;
        byId('title').textContent = data.title;
        for (const name of ['author', 'copyright']) {
            const element = byId(name);
            element.textContent = data[name];
            element.hidden = data[name].trim() === '';
        }
        byId('notes-text').textContent = data.notes.trim();
        byId('notes').hidden = data.notes.trim() === '';
    }

    /* the page's own texts from TEXT, the controls the author did not allow taken away, the shortcuts shown */
    function showControls() {
        for (const element of document.querySelectorAll('[data-needs]')) {
            if (allows[element.dataset.needs] === false)
                element.remove();
        }
        for (const element of document.querySelectorAll('[data-text]'))
            element.textContent = TEXT[element.dataset.text];
        for (const element of document.querySelectorAll('[data-label]'))
            element.setAttribute('aria-label', TEXT[element.dataset.label]);
        for (const button of document.querySelectorAll('[data-do]')) {
            const action = button.dataset.do;
            button.textContent = TEXT[action];
            if (SHORTCUTS[action] && button.closest('.menu')) {
                const key = document.createElement('kbd');
                key.setAttribute('aria-hidden', 'true');
                key.textContent = SHORTCUTS[action];
                button.append(' ', key);
            }
            if (SHORTCUTS[action])
                button.setAttribute('aria-keyshortcuts', SHORTCUTS[action]);
            button.addEventListener('click', () => run(action, button));
        }
    }

    /* the help's table of keys: the moves, then the shortcuts of what the author allows */
    function listKeys() {
        const rows = [['keyLetter', 'doLetter'], ['keyBlock', 'doBlock'], ['keyArrows', 'doArrows'], ['keyTab', 'doTab'],
            ['keyEnter', 'doEnter'], ['keySpace', 'doSpace'], ['keyBackspace', 'doBackspace'], ['keyDelete', 'doDelete'],
            ['keyHome', 'doHome'], [['checkSquare', 'checkWord'], 'doCheck'], [['checkPuzzle'], 'doCheckPuzzle'],
            [['revealSquare', 'revealWord', 'revealPuzzle'], 'doReveal'], [['pencil'], 'doPencil'],
            [['keyRebus', 'rebus'], 'doRebus']];
        // a diagramless page has no words to go to, but blocks to mark
        const only = { keyBlock: DIAGRAMLESS, keyTab: !DIAGRAMLESS, keyEnter: !DIAGRAMLESS };
        for (const [keys, what] of rows) {
            if (Array.isArray(keys) ? !allowed(keys.at(-1)) : only[keys] === false)
                continue;
            const row = document.createElement('tr');
            const name = document.createElement('th');
            name.scope = 'row';
            for (const key of Array.isArray(keys) ? keys.map((action) => SHORTCUTS[action] ?? TEXT[action]) : [TEXT[keys]]) {
                const kbd = document.createElement('kbd');
                kbd.textContent = key;
                name.append(name.childNodes.length ? ', ' : '', kbd);
            }
            const does = document.createElement('td');
            does.textContent = TEXT[what];
            row.append(name, does);
            byId('keys').append(row);
        }
    }

    /* the answers of the cells in reading order: each code is its letter's place in the alphabet shifted on by the
       next number of a stream (xorshift32) that the seed starts; a rebus square's letters come as an array; on a
       diagramless page a block is the 27th symbol */
    function answers() {
        let state = data.seed >>> 0;
        const symbols = DIAGRAMLESS ? 27 : 26;
        const symbol = (code) => {
            state = (state ^ (state << 13)) >>> 0;
            state = (state ^ (state >>> 17)) >>> 0;
            state = (state ^ (state << 5)) >>> 0;
            const place = (code - (state % symbols) + symbols) % symbols;
            return place === 26 ? BLOCK : String.fromCharCode(65 + place);
        };
        return data.answers.map((code) => (Array.isArray(code) ? code.map(symbol).join('') : symbol(code)));
    }

    /* Puts under the element shown in area a hidden copy of each of contents (each filled by fill), so that area
       keeps the height of the tallest of them: the grid below stays where it is when one message or clue takes
       another's place. */
    function reserveRoom(area, className, contents, fill) {
        for (const content of contents) {
            const copy = document.createElement('div');
            copy.className = className ? `${className} room` : 'room';
            copy.setAttribute('aria-hidden', 'true');
            fill(copy, content);
            area.append(copy);
        }
    }

    /* "1 Across" in bold, then the clue; for a word that goes on a linked clue, that clue */
    function showClue(element, word) {
        const shown = word.see ?? word;
        const label = document.createElement('strong');
        label.textContent = `${shown.label} ${TEXT[shown.direction]}`;
        const clue = document.createElement('span');
        clue.innerHTML = shown.clue;
        element.replaceChildren(label, ' ', clue);
    }

    function buildGrid() {
        const grid = byId('grid');
        const letters = answers();
        byId('play').style.setProperty('--cols', String(data.rows[0].length));
        const boxes = [];
        data.rows.forEach((shape, row) => {
            boxes.push([]);
            Array.from(shape).forEach((kind, col) => {
                const box = document.createElement('div');
                boxes[row].push(box);
                if (kind === '.' || kind === '_') {
                    // a block, or a cell that is no part of the puzzle (no box at all: the grid draws each box)
                    box.className = kind === '.' ? 'block' : 'void';
                    grid.classList.toggle('shaped', grid.classList.contains('shaped') || kind === '_');
                    grid.append(box);
                    return;
                }
                box.className = 'cell';
                const input = document.createElement('input');
                input.type = 'text';
                input.autocomplete = 'off';
                input.spellcheck = false;
                input.tabIndex = -1;
                input.setAttribute('autocapitalize', 'characters');
                input.setAttribute('enterkeyhint', 'next');
                box.append(input);
                grid.append(box);
                const cell = { row, col, answer: letters[cells.length], value: '', pencil: false, wrong: false,
                    revealed: false, box, input, words: {} };
                cells.push(cell);
                cellAt.set(`${row},${col}`, cell);
            });
        });
        // a bar is a thick line on the edge between two squares: half of it drawn on each
        for (const [row, col, side] of data.bars ?? []) {
            boxes[row][col].classList.add(`bar-${side}`);
            boxes[row + (side === 'bottom')]?.[col + (side === 'right')]?.classList.add(side === 'right' ? 'bar-left' : 'bar-top');
        }
    }

    /* the numbers in their squares: the puzzle's own, or each word's at its first square; none on a diagramless page */
    function showNumbers() {
        const numbers = data.numbers ?? words.map((word) => [word.cells[0].row, word.cells[0].col, String(word.number)]);
        for (const [row, col, text] of DIAGRAMLESS ? [] : numbers) {
            const box = cellAt.get(`${row},${col}`)?.box;
            if (box && !box.querySelector('.number')) {
                const number = document.createElement('span');
                number.className = 'number';
                number.setAttribute('aria-hidden', 'true');
                number.textContent = text;
                box.prepend(number);
            }
        }
    }

    function buildWords() {
        const all = [];
        for (const where of [ACROSS, DOWN]) {
            const list = byId(where);
            // a list with labels of the puzzle's own shows each before its clue, as the other lists do
            const labelled = data[where].some((entry) => entry.label !== undefined);
            list.classList.toggle('other-list', labelled);
            for (const entry of data[where]) {
                const word = { direction: where, number: entry.number, label: entry.label ?? String(entry.number),
                    clue: entry.clue, cells: [], see: entry.see };
                for (let i = 0; i < (entry.length ?? 0); ++i) {
                    const cell = where === ACROSS ? cellAt.get(`${entry.row},${entry.col + i}`)
                                                  : cellAt.get(`${entry.row + i},${entry.col}`);
                    cell.words[where] = word;
                    word.cells.push(cell);
                }
                word.item = document.createElement('li');
                word.item.id = `clue-${where}-${entry.number}`;
                word.text = document.createElement('span');
                word.text.id = `${word.item.id}-text`;
                word.text.innerHTML = entry.clue;
                if (labelled) {
                    const label = document.createElement('span');
                    label.className = 'label';
                    label.textContent = word.label;
                    word.item.append(label, ' ');
                } else {
                    word.item.value = entry.number;
                }
                word.item.append(word.text);
                if (word.cells.length) {
                    word.item.addEventListener('click', () => focusCell(word.cells[0], where));
                    words.push(word);
                } else {
                    word.item.classList.add('unplaced');
                }
                list.append(word.item);
                all.push(word);
            }
        }
        showNumbers();
        // "See 8 Across": a word that goes on another's linked clue, named by the number its first square shows
        for (const word of all.filter((each) => each.see)) {
            const first = all.find((each) => each.direction === word.see.direction && each.number === word.see.number);
            word.see = first;
            if (first) {
                const label = first.cells[0]?.box.querySelector('.number')?.textContent ?? first.label;
                word.text.textContent = say('see', { label, direction: TEXT[first.direction] });
            }
        }
    }

    /* "1 Across, letter 2 of 4; 3 Down, letter 1 of 4" */
    function cellName(cell) {
        const parts = [ACROSS, DOWN].filter((where) => cell.words[where]).map((where) => {
            const word = cell.words[where];
            return say('cellName', { number: word.label, direction: TEXT[where],
                index: word.cells.indexOf(cell) + 1, length: word.cells.length });
        });
        return parts.length ? parts.join('; ') : say('looseCell', { row: cell.row + 1, col: cell.col + 1 });
    }

    function labelCells() {
        for (const cell of cells) {
            cell.name = cellName(cell);
            cell.input.setAttribute('aria-label', cell.name);
            const clues = [ACROSS, DOWN].filter((where) => cell.words[where]);
            if (clues.length)
                cell.input.setAttribute('aria-describedby', clues.map((where) => cell.words[where].text.id).join(' '));
            cell.input.addEventListener('focus', () => {
                setCurrent(cell);
                selectIn(cell);
            });
            cell.input.addEventListener('blur', () => {
                if (rebus === cell)
                    closeRebus(false); // the focus went elsewhere: the letters are put in where they are
            });
            cell.input.addEventListener('pointerdown', () => {
                cell.wasFocused = document.activeElement === cell.input;
            });
            cell.input.addEventListener('click', () => {
                if (cell.wasFocused && rebus !== cell)
                    toggleDirection();
                cell.wasFocused = false;
                selectIn(cell);
            });
            cell.input.addEventListener('keydown', (event) => onKey(event, cell));
            cell.input.addEventListener('input', (event) => onInput(event, cell));
        }
    }

    /* the square next to cell, delta steps along the direction, or undefined */
    const neighbour = (cell, delta, along = direction) => cellAt.get(along === ACROSS ? `${cell.row},${cell.col + delta}`
        : `${cell.row + delta},${cell.col}`);

    /* on a diagramless page, the squares between the blocks the solver marked, through cell along the direction */
    function runOf(cell) {
        if (cell.value === BLOCK)
            return null;
        const run = [cell];
        for (let next = neighbour(cell, -1); next && next.value !== BLOCK; next = neighbour(next, -1))
            run.unshift(next);
        for (let next = neighbour(cell, 1); next && next.value !== BLOCK; next = neighbour(next, 1))
            run.push(next);
        return { direction, cells: run };
    }

    const currentWord = () => (current && (DIAGRAMLESS ? runOf(current) : current.words[direction])) || null;

    /* the cell's letters selected, so that a letter typed replaces them; the caret after them while it takes
       several */
    function selectIn(cell) {
        if (rebus === cell)
            cell.input.setSelectionRange(cell.input.value.length, cell.input.value.length);
        else
            cell.input.select();
    }

    /* makes cell the current one (the only cell in the Tab order); wanted is the direction to prefer */
    function setCurrent(cell, wanted) {
        if (rebus && rebus !== cell)
            closeRebus(false);
        if (wanted && (cell.words[wanted] || DIAGRAMLESS))
            direction = wanted;
        else if (!cell.words[direction] && (cell.words[ACROSS] || cell.words[DOWN]))
            direction = cell.words[ACROSS] ? ACROSS : DOWN;
        if (current)
            current.input.tabIndex = -1;
        current = cell;
        cell.input.tabIndex = 0;
        highlight();
    }

    function focusCell(cell, wanted) {
        setCurrent(cell, wanted);
        cell.input.focus();
    }

    function highlight() {
        const word = currentWord();
        for (const cell of cells) {
            cell.box.classList.toggle('in-word', word !== null && word.cells.includes(cell));
            cell.box.classList.toggle('current', cell === current);
        }
        for (const each of words) {
            each.item.classList.toggle('current', each === word);
            if (each === word)
                each.item.setAttribute('aria-current', 'true');
            else
                each.item.removeAttribute('aria-current');
        }
        const bar = byId('current-clue');
        if (word && !DIAGRAMLESS)
            showClue(bar, word);
        else
            bar.replaceChildren();
    }

    function toggleDirection() {
        if (current && ((current.words[ACROSS] && current.words[DOWN]) || DIAGRAMLESS)) {
            direction = direction === ACROSS ? DOWN : ACROSS;
            highlight();
        }
    }

    const isRight = (cell) => cell.value.toUpperCase() === cell.answer.toUpperCase();

    /* shows the cell's letters and marks, and names the marks to the screen reader after the cell's name */
    function render(cell) {
        cell.input.value = cell.value;
        fit(cell, cell.value);
        cell.box.classList.toggle('pencil', cell.pencil);
        cell.box.classList.toggle('wrong', cell.wrong);
        cell.box.classList.toggle('revealed', cell.revealed);
        cell.box.classList.toggle('marked', cell.value === BLOCK);
        cell.box.classList.toggle('rebus-entry', rebus === cell);
        const marks = [[rebus === cell, 'rebusEntry'], [cell.value === BLOCK, 'block'], [cell.pencil, 'pencilled'],
            [cell.wrong, 'wrong'], [cell.revealed, 'revealed']];
        cell.input.setAttribute('aria-label',
            [cell.name, ...marks.filter(([on]) => on).map(([, name]) => TEXT[name])].join('; '));
    }

    /* Puts the solver's letters (or "" to empty it) into a cell, in pencil when Pencil is on; a revealed square keeps
       its answer. The first letter starts the timer; the last right one solves the puzzle. */
    function place(cell, letters) {
        if (!cell.revealed) {
            cell.value = letters;
            cell.pencil = letters !== '' && modes.pencil;
            cell.wrong = letters !== '' && modes.autocheck && !isRight(cell);
        }
        render(cell);
        if (letters !== '')
            startClock();
        solveIfRight();
    }

    /* smaller letters for a square of several, smaller still for four or more */
    function fit(cell, letters) {
        cell.box.classList.toggle('rebus', letters.length > 1);
        cell.box.classList.toggle('rebus-long', letters.length > 3);
    }

    /* Opens the current square for several letters, typed into it as into a small text box. */
    function openRebus() {
        if (!current || current.revealed)
            return '';
        rebus = current;
        render(current);
        current.input.focus();
        selectIn(current);
        return TEXT.rebusOpen;
    }

    /* Puts the letters typed into the open square in, and with onward moves on as after a letter. */
    function closeRebus(onward) {
        const cell = rebus;
        rebus = null;
        const letters = cell.input.value.toUpperCase().replace(/[^A-Z]/g, '');
        if (onward) {
            enter(cell, letters);
        } else {
            place(cell, letters);
            save();
        }
        showModes();
    }

    /* the cell delta steps from the current one along its word (on a diagramless page, the next square), or null */
    function alongWord(delta) {
        if (DIAGRAMLESS)
            return neighbour(current, delta) ?? null;
        const word = currentWord();
        return word ? word.cells[word.cells.indexOf(current) + delta] ?? null : null;
    }

    function enter(cell, letter) {
        place(cell, letter);
        save();
        const next = alongWord(1);
        if (next)
            focusCell(next);
        else
            cell.input.select();
    }

    function erase() {
        const previous = alongWord(-1);
        if (current.value && !current.revealed) {
            place(current, '');
            if (previous)
                focusCell(previous);
        } else if (previous) {
            place(previous, '');
            focusCell(previous);
        }
        save();
    }

    /* moves to the nearest letter cell from the current one in the direction (dRow, dCol) */
    function move(dRow, dCol) {
        for (let row = current.row + dRow, col = current.col + dCol;
            row >= 0 && col >= 0 && row < data.rows.length && col < data.rows[0].length; row += dRow, col += dCol) {
            const cell = cellAt.get(`${row},${col}`);
            if (cell) {
                focusCell(cell, dCol ? ACROSS : DOWN);
                return;
            }
        }
    }

    /* goes to the next (delta 1) or previous (delta -1) word; false past either end, where Tab leaves the grid */
    function nextWord(delta) {
        const index = words.indexOf(currentWord()) + delta;
        if (index < 0 || index >= words.length)
            return false;
        focusCell(words[index].cells[0], words[index].direction);
        return true;
    }

    const MOVES = { ArrowLeft: [0, -1], ArrowRight: [0, 1], ArrowUp: [-1, 0], ArrowDown: [1, 0] };

    function onKey(event, cell) {
        if (event.ctrlKey || event.metaKey || event.altKey)
            return; // the page's shortcuts (onShortcut) and the browser's own
        const key = event.key;
        if (rebus === cell) {
            // the square is a small text box: its letters, Backspace, Delete and the caret's keys are its own
            if (['Enter', 'Escape', 'Insert', 'Tab', 'ArrowUp', 'ArrowDown'].includes(key)) {
                if (key !== 'Tab' && key !== 'ArrowUp' && key !== 'ArrowDown')
                    event.preventDefault();
                closeRebus(key !== 'Tab' && key !== 'ArrowUp' && key !== 'ArrowDown');
                if (key.startsWith('Arrow'))
                    onKey(event, cell);
                else if (key === 'Tab' && nextWord(event.shiftKey ? -1 : 1))
                    event.preventDefault();
            } else if (key.length === 1 && !/^[a-z]$/i.test(key)) {
                event.preventDefault();
            }
            return;
        }
        if (key === 'Insert' && allowed('rebus')) {
            event.preventDefault();
            run('rebus');
        } else if (key === BLOCK && DIAGRAMLESS) {
            event.preventDefault();
            enter(cell, BLOCK);
        } else if (/^[a-z]$/i.test(key)) {
            event.preventDefault();
            enter(cell, key.toUpperCase());
        } else if (key === 'Backspace') {
            event.preventDefault();
            erase();
        } else if (key === 'Delete') {
            event.preventDefault();
            place(cell, '');
            save();
        } else if (key in MOVES) {
            event.preventDefault();
            move(...MOVES[key]);
        } else if (key === ' ') {
            event.preventDefault();
            toggleDirection();
        } else if (key === 'Home' || key === 'End') {
            event.preventDefault();
            const word = currentWord();
            if (word)
                focusCell(key === 'Home' ? word.cells[0] : word.cells[word.cells.length - 1]);
        } else if (key === 'Tab') {
            if (nextWord(event.shiftKey ? -1 : 1))
                event.preventDefault();
        } else if (key === 'Enter') {
            event.preventDefault(); // a phone's "Next" key, where there is no Tab: the next word, within the grid
            nextWord(event.shiftKey ? -1 : 1);
        } else if (key.length === 1) {
            event.preventDefault(); // digits and signs have no place in the grid
        }
    }

    /* text that arrived without a key press of its own: a phone's keyboard, an input method, a paste */
    function onInput(event, cell) {
        if (rebus === cell) {
            const letters = cell.input.value.toUpperCase().replace(/[^A-Z]/g, '');
            if (letters !== cell.input.value.toUpperCase())
                cell.input.value = letters;
            fit(cell, letters);
            return;
        }
        if (DIAGRAMLESS && cell.input.value.endsWith(BLOCK)) {
            enter(cell, BLOCK);
            return;
        }
        if (event.inputType && event.inputType.startsWith('delete')) {
            place(cell, '');
            save();
            return;
        }
        const letters = cell.input.value.toUpperCase().replace(/[^A-Z]/g, '');
        if (letters)
            enter(cell, letters[letters.length - 1]);
        else
            cell.input.value = cell.value;
    }

    /* the author's mark-up in the message area, and under it a line of the page's own (the time of a solve) */
    function showMessage(markUp, line = '') {
        fillMessage(byId('message'), markUp, line);
    }

    function fillMessage(element, markUp, line) {
        const text = document.createElement('div');
        text.innerHTML = markUp;
        element.replaceChildren(text);
        if (line) {
            const note = document.createElement('div');
            note.className = 'note';
            note.textContent = line;
            element.append(note);
        }
    }

    function announce(text) {
        byId('announce').textContent = text;
    }

    /* "Solved in 4:05." and the squares revealed, as the correct message's line */
    function solvedLine() {
        const revealed = cells.filter((cell) => cell.revealed).length;
        return [allows.timer !== false ? say('solvedIn', { time: clockText(clock.elapsed) }) : '',
            revealed ? say('revealedCount', { count: revealed }) : ''].filter(Boolean).join(' ');
    }

    /* Every square right: the timer stops for good and the correct message shows, with the time. */
    function solveIfRight() {
        if (solved || !cells.every(isRight))
            return;
        solved = true;
        updateClock();
        showMessage(data.correct, solvedLine());
    }

    /* "Check my answers": every wrong letter blanked, then the incorrect or the correct message */
    function checkAnswers() {
        for (const cell of cells.filter((each) => !isRight(each))) {
            Object.assign(cell, { value: '', pencil: false, wrong: false });
            render(cell);
        }
        const right = cells.every(isRight);
        solveIfRight();
        save();
        showMessage(right ? data.correct : data.incorrect, right ? solvedLine() : '');
    }

    /* marks each wrong letter of the squares; empty squares are left alone */
    function checkSquares(list) {
        const filled = list.filter((cell) => cell.value !== '');
        for (const cell of filled) {
            cell.wrong = !isRight(cell);
            render(cell);
        }
        const wrong = filled.filter((cell) => cell.wrong).length;
        save();
        return !filled.length ? TEXT.nothingToCheck : wrong ? say('wrongLetters', { count: wrong }) : TEXT.allRight;
    }

    /* shows the answer of each square that does not hold it in ink, marked as revealed */
    function revealSquares(list) {
        let count = 0;
        for (const cell of list.filter((each) => !isRight(each) || each.pencil)) {
            count += isRight(cell) ? 0 : 1;
            cell.revealed = cell.revealed || !isRight(cell);
            cell.value = cell.answer;
            cell.pencil = false;
            cell.wrong = false;
            render(cell);
        }
        if (count)
            startClock();
        solveIfRight();
        save();
        return say('revealedCount', { count });
    }

    function cheat() {
        const cell = cells.find((each) => each.value === '');
        if (!cell) {
            announce(TEXT.allFilled);
            return;
        }
        revealSquares([cell]);
        announce(say('cheated', { cell: cell.name, letter: cell.answer === BLOCK ? TEXT.block : cell.answer }));
    }

    function startOver() {
        if (!window.confirm(TEXT.startOverQuestion))
            return;
        for (const cell of cells) {
            Object.assign(cell, { value: '', pencil: false, wrong: false, revealed: false });
            render(cell);
        }
        solved = false;
        Object.assign(clock, { elapsed: 0, since: null, started: false });
        updateClock();
        save();
        showMessage(data.intro);
        announce(TEXT.empty);
    }

    function setMode(name, on) {
        modes[name] = on;
        showModes();
    }

    /* the modes on their toggles and above the grid; "Ink all" only while there is a pencil letter */
    function showModes() {
        for (const [name, id] of [['pencil', 'pencil'], ['autocheck', 'autocheck'], ['timerShown', 'timer-toggle']])
            byId(id)?.setAttribute('aria-pressed', String(modes[name]));
        byId('rebus')?.setAttribute('aria-pressed', String(rebus !== null));
        byId('timer').style.visibility = modes.timerShown ? '' : 'hidden';
        byId('mode').textContent = [rebus && TEXT.rebus, modes.pencil && TEXT.pencil, modes.autocheck && TEXT.autocheck]
            .filter(Boolean).join(' \u00b7 ');
        byId('ink').hidden = !cells.some((cell) => cell.pencil);
    }

    /* What each control and shortcut does; it returns what to tell the solver, if anything. */
    const ACTIONS = {
        checkSquare: () => checkSquares(current ? [current] : []),
        checkWord: () => checkSquares(currentWord()?.cells ?? []),
        checkPuzzle: () => checkSquares(cells),
        revealSquare: () => revealSquares(current ? [current] : []),
        revealWord: () => revealSquares(currentWord()?.cells ?? []),
        revealPuzzle: () => (window.confirm(TEXT.revealPuzzleQuestion) ? revealSquares(cells) : ''),
        autocheck: () => {
            setMode('autocheck', !modes.autocheck);
            return modes.autocheck ? checkSquares(cells) : (save(), '');
        },
        pencil: () => {
            setMode('pencil', !modes.pencil);
            save();
        },
        inkAll: () => {
            const pencilled = cells.filter((cell) => cell.pencil);
            for (const cell of pencilled) {
                cell.pencil = false;
                render(cell);
            }
            save();
            return say('inked', { count: pencilled.length });
        },
        timer: () => {
            setMode('timerShown', !modes.timerShown);
            save();
        },
        rebus: () => (rebus ? (closeRebus(true), '') : openRebus()),
        printLetters: () => printPage(false),
        printBlank: () => printPage(true),
    };
    /* actions that leave the solver in the grid, where they were */
    const IN_GRID = new Set(['checkSquare', 'checkWord', 'checkPuzzle', 'revealSquare', 'revealWord', 'revealPuzzle',
        'autocheck', 'inkAll']);

    /* does action, from the control from (none for a shortcut) */
    function run(action, from) {
        if (!allowed(action))
            return;
        if (rebus && action !== 'rebus')
            closeRebus(false);
        const menu = from?.closest('.menu');
        openMenu(null);
        const told = ACTIONS[action]();
        if (told)
            announce(told);
        showModes();
        if (from && IN_GRID.has(action) && current && !rebus)
            current.input.focus();
        else if (menu)
            menu.previousElementSibling.focus();
    }

    /* Alt with a letter, Shift for the bigger help: wherever the focus is */
    function onShortcut(event) {
        if (event.key === 'Escape' && document.querySelector('.menu:not([hidden])')) {
            const menu = document.querySelector('.menu:not([hidden])');
            openMenu(null);
            menu.previousElementSibling.focus();
            return;
        }
        if (!event.altKey || event.ctrlKey || event.metaKey)
            return;
        const name = `Alt+${event.shiftKey ? 'Shift+' : ''}${event.code.replace(/^Key/, '')}`;
        const action = Object.keys(SHORTCUTS).find((each) => SHORTCUTS[each] === name);
        if (action && allowed(action)) {
            event.preventDefault();
            run(action);
        }
    }

    /* Opens menu (each menu is the list after its button) and closes every other; null closes them all. */
    function openMenu(menu) {
        for (const each of document.querySelectorAll('.menu')) {
            each.hidden = each !== menu;
            each.previousElementSibling.setAttribute('aria-expanded', String(each === menu));
            each.style.marginLeft = '';
        }
        if (!menu)
            return;
        const box = menu.getBoundingClientRect();
        const room = document.documentElement.clientWidth - box.right - 4;
        if (room < 0)
            menu.style.marginLeft = `${Math.max(room, -box.left)}px`;
        menu.querySelector('button').focus();
    }

    function setUpMenus() {
        for (const menu of document.querySelectorAll('.menu')) {
            const button = menu.previousElementSibling;
            button.addEventListener('click', () => openMenu(menu.hidden ? menu : null));
            menu.addEventListener('keydown', (event) => {
                const items = Array.from(menu.querySelectorAll('button'));
                const step = { ArrowDown: 1, ArrowUp: -1 }[event.key];
                if (step) {
                    event.preventDefault();
                    items[(items.indexOf(document.activeElement) + step + items.length) % items.length].focus();
                }
            });
            menu.parentElement.addEventListener('focusout', (event) => {
                if (!menu.hidden && event.relatedTarget && !menu.parentElement.contains(event.relatedTarget))
                    openMenu(null);
            });
        }
        document.addEventListener('pointerdown', (event) => {
            const open = document.querySelector('.menu:not([hidden])');
            if (open && !open.parentElement.contains(event.target))
                openMenu(null);
        });
        document.addEventListener('keydown', onShortcut);
        // a tap or a click on Rebus leaves the focus, and a phone's keyboard, in the square
        byId('rebus')?.addEventListener('mousedown', (event) => event.preventDefault());
    }

    function printPage(blank) {
        document.body.classList.toggle('print-blank', blank);
        window.print();
    }

    // The timer: it runs from the first letter while the page is shown, until the puzzle is solved.
    const clockNow = () => clock.elapsed + (clock.since === null ? 0 : Date.now() - clock.since);

    /* "4:05", "1:02:03" */
    function clockText(milliseconds) {
        const seconds = Math.floor(milliseconds / 1000);
        const two = (n) => String(n).padStart(2, '0');
        const [h, m, s] = [Math.floor(seconds / 3600), Math.floor(seconds / 60) % 60, seconds % 60];
        return h ? `${h}:${two(m)}:${two(s)}` : `${m}:${two(s)}`;
    }

    function showClock() {
        byId('timer').textContent = clockText(clockNow());
    }

    /* starts or stops the timer as the page now stands */
    function updateClock() {
        const run = clock.started && !solved && document.visibilityState !== 'hidden';
        if (run && clock.since === null) {
            clock.since = Date.now();
            clock.tick = window.setInterval(showClock, 1000);
        } else if (!run && clock.since !== null) {
            clock.elapsed = clockNow();
            clock.since = null;
            window.clearInterval(clock.tick);
        }
        showClock();
    }

    function startClock() {
        if (!clock.started) {
            clock.started = true;
            updateClock();
        }
    }

    // The solver's progress under the puzzle's own key: the letters, the marks, the time and the modes. A browser
    // that refuses storage (a private window, a setting) still lets the puzzle be solved.
    function stored(action) {
        try {
            return action(window.localStorage);
        } catch {
            return null; // full, refused or switched off: the progress stays on the page only
        }
    }

    const flags = (mark) => cells.map((cell) => (cell[mark] ? '1' : '0')).join('');

    function save() {
        const progress = { letters: cells.map((cell) => cell.value), pencil: flags('pencil'), wrong: flags('wrong'),
            revealed: flags('revealed'), time: Math.round(clockNow()), started: clock.started, solved,
            modes: { ...modes } };
        stored((storage) => storage.setItem(data.key, JSON.stringify(progress)));
    }

    /* the progress kept, or null; an earlier page kept the letters alone, one character a cell ("-" an empty one) */
    function readProgress() {
        const saved = stored((storage) => storage.getItem(data.key));
        if (saved && saved.length === cells.length && /^[A-Z-]*$/.test(saved))
            return { letters: Array.from(saved, (letter) => (letter === '-' ? '' : letter)) };
        try {
            const progress = JSON.parse(saved);
            const letters = progress && progress.letters;
            if (Array.isArray(letters) && letters.length === cells.length
                && letters.every((each) => typeof each === 'string' && /^([A-Z]*|\.)$/.test(each)))
                return progress;
        } catch {
            // not ours, or damaged: the puzzle starts afresh
        }
        return null;
    }

    function restore() {
        const progress = readProgress();
        if (!progress)
            return;
        const flagsOf = (name) => (typeof progress[name] === 'string' && /^[01]*$/.test(progress[name])
            && progress[name].length === cells.length ? progress[name] : '');
        cells.forEach((cell, i) => {
            cell.value = progress.letters[i];
            for (const mark of ['pencil', 'wrong', 'revealed'])
                cell[mark] = cell.value !== '' && flagsOf(mark)[i] === '1';
            render(cell);
        });
        const time = Number(progress.time);
        clock.elapsed = Number.isFinite(time) && time > 0 ? time : 0;
        clock.started = progress.started === true || cells.some((cell) => cell.value !== '');
        const kept = progress.modes ?? {};
        setMode('pencil', kept.pencil === true);
        setMode('autocheck', kept.autocheck === true && allows.autocheck !== false);
        setMode('timerShown', kept.timerShown !== false);
        solved = progress.solved === true && cells.every(isRight);
        if (solved)
            showMessage(data.correct, solvedLine());
    }

    /* the author's circles and shading, and the puzzle's other clue lists under their names after Across and Down;
       a clue of such a list that names its cells takes the solver to its first one */
    function showMarksAndLists() {
        for (const [list, name] of [[data.circles ?? [], 'circled'], [data.shaded ?? [], 'shaded']]) {
            for (const [row, col] of list)
                cellAt.get(`${row},${col}`)?.box.classList.add(name);
        }
        const section = document.querySelector('.clues');
        (data.lists ?? []).forEach((list, index) => {
            const part = document.createElement('div');
            const heading = document.createElement('h3');
            heading.id = `list-${index}-heading`;
            heading.textContent = list.name;
            const items = document.createElement('ol');
            items.className = 'other-list';
            items.setAttribute('aria-labelledby', heading.id);
            for (const clue of list.clues) {
                const item = document.createElement('li');
                const label = document.createElement('span');
                label.className = 'label';
                label.textContent = clue.number;
                const text = document.createElement('span');
                text.innerHTML = clue.clue;
                item.append(label, ' ', text);
                const first = clue.cells.length ? cellAt.get(`${clue.cells[0][0]},${clue.cells[0][1]}`) : undefined;
                if (first)
                    item.addEventListener('click', () => focusCell(first));
                items.append(item);
            }
            part.append(heading, items);
            section.append(part);
        });
    }

    showProperties();
    showControls();
    listKeys();
    buildGrid();
    buildWords();
    showMarksAndLists();
    labelCells();
    const sampleLine = say('solvedIn', { time: '88:88:88' }) + ' ' + say('revealedCount', { count: cells.length });
    reserveRoom(byId('message').parentElement, 'message',
        [[data.intro, ''], [data.incorrect, ''], [data.correct, sampleLine]],
        (copy, [markUp, line]) => fillMessage(copy, markUp, line));
    reserveRoom(byId('current-clue').parentElement, '', words, showClue);
    byId('current-clue').parentElement.hidden = DIAGRAMLESS; // no word is known until the solver finds it
    showMessage(data.intro);
    byId('timer').hidden = allows.timer === false;
    showModes();
    restore();
    updateClock();
    setUpMenus();
    byId('check').addEventListener('click', checkAnswers);
    byId('cheat')?.addEventListener('click', cheat);
    byId('start-over').addEventListener('click', startOver);
    document.addEventListener('visibilitychange', () => {
        updateClock();
        if (clock.started)
            save(); // the time so far
    });
    window.addEventListener('pagehide', () => clock.started && save());
    window.addEventListener('afterprint', () => document.body.classList.remove('print-blank'));
    if (cells.length)
        setCurrent(words.length ? words[0].cells[0] : cells[0]);
})();
