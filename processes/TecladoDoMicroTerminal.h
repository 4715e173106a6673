#pragma once

#include "Currency.h"

#include <QDateTime>
#include <QString>
#include <cstdint>

// What a micro-terminal's entry means and how its second display line shows
// it. The host sends the whole entry with the newest key last: Enter (13)
// and Esc (27) end it, Backspace (8) erases the key before it.
class TecladoDoMicroTerminal {
public:
    static bool BufferTemEnter(const QString& Tx_Buffer) { return terminaEm(Tx_Buffer, 13); }
    static bool BufferTemEsc(const QString& Tx_Buffer) { return terminaEm(Tx_Buffer, 27); }
    static bool BufferTemBackSpace(const QString& Tx_Buffer) { return terminaEm(Tx_Buffer, 8); }
    // Neither Enter nor Esc at the end (an empty text included): the key edits the entry.
    static bool DeveProcessarAtualizacaoBuffer(const QString& Tx_Buffer) { return !DeveProcessarAndamento(Tx_Buffer); }
    static bool DeveProcessarAndamento(const QString& Tx_Buffer)
    {
        return BufferTemEnter(Tx_Buffer) || BufferTemEsc(Tx_Buffer);
    }

    // The entry laid into the mask's "@" places, the other characters shown
    // where they stand. A leading "!" (not shown) fills from the left;
    // without it the last character goes into the last place. Places left
    // over show a blank; an entry longer than the places shows the part that
    // fits from the side it fills.
    static QString mascarar(const QString& entrada, const QString& mascara);
    // Line 2 of a prompt: the entry plain, one "*" per key under a prompt
    // that begins with "senha" in any case, or through the prompt's mask;
    // the CPF/CNPJ prompt takes the CNPJ mask from the twelfth digit on.
    static QString linha2(const QString& entrada, const QString& linha1, const QString& formato);

    // The entry's leading number (blanks ignored, an optional sign, at most
    // one decimal point; none gives 0), rounded half to even; overflow (6)
    // past 32 bits.
    static int32_t inteiro(const QString& entrada);
    // The same within 0 to 255; overflow (6) outside.
    static uint8_t byte(const QString& entrada);
    // The digits keyed as cents: the entry as a fixed-point amount divided
    // by 100; type mismatch (13) when it is no number.
    static Currency quantia(const QString& entrada);
    // Day, month and year keyed as eight digits; type mismatch (13) when
    // they make no date.
    static QDateTime data(const QString& entrada);

private:
    static bool terminaEm(const QString& texto, ushort codigo)
    {
        return !texto.isEmpty() && texto.back().unicode() == codigo;
    }
};
