// The single-page crossword: builds the grid and the clue lists from the data block, then lets the solver fill,
// check and keep the answers. Clues and messages are the author's mark-up; the title, author, copyright and notes
// are plain text. The answers come scrambled and are undone here, so that the page's source shows none of them.
// This script must never hold the characters that end a script element or open a comment.
'use strict';
(() => {
    const data = JSON.parse(document.getElementById('puzzle-data').textContent);
    const byId = (id) => document.getElementById(id);
    const ACROSS = 'across';
    const DOWN = 'down';
    const NAMES = { across: 'Across', down: 'Down' };

    const cells = []; // the letter cells in reading order: { row, col, answer, value, box, input, words }
    const cellAt = new Map(); // "row,col" to its cell
    const words = []; // the across words, then the down words: the order of Tab
    let current = null;
    let direction = ACROSS;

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

    /* the letters of the cells in reading order: each code is its letter's place in the alphabet shifted on by the
       next number of a stream (xorshift32) that the seed starts */
    function answers() {
        let state = data.seed >>> 0;
        return data.answers.map((code) => {
            state = (state ^ (state << 13)) >>> 0;
            state = (state ^ (state >>> 17)) >>> 0;
            state = (state ^ (state << 5)) >>> 0;
            return String.fromCharCode(65 + (code - (state % 26) + 26) % 26);
        });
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

    /* "1 Across" in bold, then the clue */
    function showClue(element, word) {
        const label = document.createElement('strong');
        label.textContent = `${word.number} ${NAMES[word.direction]}`;
        const clue = document.createElement('span');
        clue.innerHTML = word.clue;
        element.replaceChildren(label, ' ', clue);
    }

    function buildGrid() {
        const grid = byId('grid');
        const letters = answers();
        byId('play').style.setProperty('--cols', String(data.rows[0].length));
        data.rows.forEach((shape, row) => {
            Array.from(shape).forEach((kind, col) => {
                const box = document.createElement('div');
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
                const cell = { row, col, answer: letters[cells.length], value: '', box, input, words: {} };
                cells.push(cell);
                cellAt.set(`${row},${col}`, cell);
            });
        });
    }

    function buildWords() {
        for (const where of [ACROSS, DOWN]) {
            const list = byId(where);
            for (const entry of data[where]) {
                const word = { direction: where, number: entry.number, clue: entry.clue, cells: [] };
                for (let i = 0; i < entry.length; ++i) {
                    const cell = where === ACROSS ? cellAt.get(`${entry.row},${entry.col + i}`)
                                                  : cellAt.get(`${entry.row + i},${entry.col}`);
                    cell.words[where] = word;
                    word.cells.push(cell);
                }
                word.item = document.createElement('li');
                word.item.value = entry.number;
                word.item.id = `clue-${where}-${entry.number}`;
                word.text = document.createElement('span');
                word.text.id = `${word.item.id}-text`;
                word.text.innerHTML = entry.clue;
                word.item.append(word.text);
                word.item.addEventListener('click', () => focusCell(word.cells[0], where));
                list.append(word.item);
                words.push(word);

                const first = word.cells[0].box;
                if (!first.querySelector('.number')) {
                    const number = document.createElement('span');
                    number.className = 'number';
                    number.setAttribute('aria-hidden', 'true');
                    number.textContent = String(entry.number);
                    first.prepend(number);
                }
            }
        }
    }

    /* "1 Across, letter 2 of 4; 3 Down, letter 1 of 4" */
    function cellName(cell) {
        const parts = [ACROSS, DOWN].filter((where) => cell.words[where]).map((where) => {
            const word = cell.words[where];
            return `${word.number} ${NAMES[where]}, letter ${word.cells.indexOf(cell) + 1} of ${word.cells.length}`;
        });
        return parts.length ? parts.join('; ') : `Letter in row ${cell.row + 1}, column ${cell.col + 1}`;
    }

    function labelCells() {
        for (const cell of cells) {
            cell.input.setAttribute('aria-label', cellName(cell));
            const clues = [ACROSS, DOWN].filter((where) => cell.words[where]);
            if (clues.length)
                cell.input.setAttribute('aria-describedby', clues.map((where) => cell.words[where].text.id).join(' '));
            cell.input.addEventListener('focus', () => {
                setCurrent(cell);
                cell.input.select();
            });
            cell.input.addEventListener('pointerdown', () => {
                cell.wasFocused = document.activeElement === cell.input;
            });
            cell.input.addEventListener('click', () => {
                if (cell.wasFocused)
                    toggleDirection();
                cell.wasFocused = false;
                cell.input.select();
            });
            cell.input.addEventListener('keydown', (event) => onKey(event, cell));
            cell.input.addEventListener('input', (event) => onInput(event, cell));
        }
    }

    const currentWord = () => (current && current.words[direction]) || null;

    /* makes cell the current one (the only cell in the Tab order); wanted is the direction to prefer */
    function setCurrent(cell, wanted) {
        if (wanted && cell.words[wanted])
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
        if (word)
            showClue(bar, word);
        else
            bar.replaceChildren();
    }

    function toggleDirection() {
        if (current && current.words[ACROSS] && current.words[DOWN]) {
            direction = direction === ACROSS ? DOWN : ACROSS;
            highlight();
        }
    }

    function setValue(cell, letter) {
        cell.value = letter;
        cell.input.value = letter;
    }

    /* the cell delta steps from the current one along its word, or null */
    function alongWord(delta) {
        const word = currentWord();
        return word ? word.cells[word.cells.indexOf(current) + delta] ?? null : null;
    }

    function enter(cell, letter) {
        setValue(cell, letter);
        save();
        const next = alongWord(1);
        if (next)
            focusCell(next);
        else
            cell.input.select();
    }

    function erase() {
        const previous = alongWord(-1);
        if (current.value) {
            setValue(current, '');
            if (previous)
                focusCell(previous);
        } else if (previous) {
            setValue(previous, '');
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
            return;
        const key = event.key;
        if (/^[a-z]$/i.test(key)) {
            event.preventDefault();
            enter(cell, key.toUpperCase());
        } else if (key === 'Backspace') {
            event.preventDefault();
            erase();
        } else if (key === 'Delete') {
            event.preventDefault();
            setValue(cell, '');
            save();
        } else if (key in MOVES) {
            event.preventDefault();
            move(...MOVES[key]);
        } else if (key === ' ') {
            event.preventDefault();
            toggleDirection();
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
        if (event.inputType && event.inputType.startsWith('delete')) {
            setValue(cell, '');
            save();
            return;
        }
        const letters = cell.input.value.toUpperCase().replace(/[^A-Z]/g, '');
        if (letters)
            enter(cell, letters[letters.length - 1]);
        else
            cell.input.value = cell.value;
    }

    function showMessage(markUp) {
        byId('message').innerHTML = markUp;
    }

    function announce(text) {
        byId('announce').textContent = text;
    }

    function check() {
        let allRight = true;
        for (const cell of cells) {
            if (cell.value.toUpperCase() !== cell.answer.toUpperCase()) {
                allRight = false;
                setValue(cell, '');
            }
        }
        save();
        showMessage(allRight ? data.correct : data.incorrect);
    }

    function cheat() {
        const cell = cells.find((each) => each.value === '');
        if (!cell) {
            announce('Every cell is already filled.');
            return;
        }
        setValue(cell, cell.answer);
        save();
        announce(`${cellName(cell)}: ${cell.answer}`);
    }

    function clear() {
        if (!window.confirm('Clear every letter of this crossword?'))
            return;
        for (const cell of cells)
            setValue(cell, '');
        forget();
        showMessage(data.intro);
        announce('The grid is empty.');
    }

    // The solver's letters, one character a cell ("-" for an empty one), under the puzzle's own key. A browser
    // that refuses storage (a private window, a setting) still lets the puzzle be solved.
    function stored(action) {
        try {
            return action(window.localStorage);
        } catch {
            return null; // full, refused or switched off: the letters stay on the page only
        }
    }

    const save = () => stored((storage) => storage.setItem(data.key, cells.map((cell) => cell.value || '-').join('')));
    const forget = () => stored((storage) => storage.removeItem(data.key));

    function restore() {
        const saved = stored((storage) => storage.getItem(data.key));
        if (saved && saved.length === cells.length && /^[A-Z-]*$/.test(saved))
            cells.forEach((cell, i) => setValue(cell, saved[i] === '-' ? '' : saved[i]));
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
    buildGrid();
    buildWords();
    showMarksAndLists();
    labelCells();
    reserveRoom(byId('message').parentElement, 'message', [data.intro, data.incorrect, data.correct],
        (copy, markUp) => { copy.innerHTML = markUp; });
    reserveRoom(byId('current-clue').parentElement, '', words, showClue);
    showMessage(data.intro);
    restore();
    byId('check').addEventListener('click', check);
    byId('cheat').addEventListener('click', cheat);
    byId('clear').addEventListener('click', clear);
    if (cells.length)
        setCurrent(words.length ? words[0].cells[0] : cells[0]);
})();
