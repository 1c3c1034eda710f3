#include "screen/figure_reader.h"

#include "screen/fatal_error.h"

namespace medref {

namespace {

[[noreturn]] void malformed() {
    throw FatalError{5, FatalPosition::AtDrawFigure};
}

char upper(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

const StepDirection* findStep(char letter) {
    for (const StepDirection& d : StepDirections) {
        if (d.letter == letter) {
            return &d;
        }
    }
    return nullptr;
}

}  // namespace

void FigureReader::skipBlanks() {
    while (!atEnd() && (peek() == ' ' || peek() == '\t' || peek() == '\n')) {
        ++pos_;
    }
}

bool FigureReader::atDigit() const {
    return !atEnd() && peek() >= '0' && peek() <= '9';
}

bool FigureReader::atSign() const {
    return !atEnd() && (peek() == '+' || peek() == '-');
}

int FigureReader::readDigits() {
    if (!atDigit()) {
        malformed();
    }
    int value = 0;
    while (atDigit()) {
        value = value * 10 + (peek() - '0');
        if (value > MaxFigureNumber) {
            malformed();  // checked digit by digit, so value never overflows
        }
        ++pos_;
    }
    return value;
}

// A sign belongs to its digits: "U- 5" is a sign without digits.
int FigureReader::readSigned() {
    bool negative = false;
    if (atSign()) {
        negative = peek() == '-';
        ++pos_;
    }
    const int magnitude = readDigits();
    return negative ? -magnitude : magnitude;
}

FigureCommand FigureReader::readMove(bool blank) {
    FigureCommand command;
    command.blank = blank;
    skipBlanks();
    // A sign before x turns both numbers into an offset from the pen.
    command.op = atSign() ? FigureOp::MoveBy : FigureOp::MoveTo;
    command.x = command.op == FigureOp::MoveBy ? readSigned() : readDigits();
    skipBlanks();
    if (atEnd() || peek() != ',') {
        malformed();
    }
    ++pos_;
    skipBlanks();
    command.y = readSigned();
    return command;
}

std::optional<FigureCommand> FigureReader::next() {
    bool blank = false;
    for (;;) {
        skipBlanks();
        if (atEnd()) {
            return std::nullopt;
        }
        const char letter = upper(text_[pos_++]);
        if (letter == ',' || letter == ';') {
            continue;  // separators keep a pending B
        }
        if (letter == 'B') {
            blank = true;
            continue;
        }
        if (letter == 'C') {
            skipBlanks();
            FigureCommand command{FigureOp::SetColour, blank, nullptr, readDigits(), 0, 0};
            return command;
        }
        if (letter == 'M') {
            return readMove(blank);
        }
        const StepDirection* step = findStep(letter);
        if (step == nullptr) {
            malformed();
        }
        skipBlanks();
        const int count = (atDigit() || atSign()) ? readSigned() : 1;
        return FigureCommand{FigureOp::Step, blank, step, count, 0, 0};
    }
}

}  // namespace medref
