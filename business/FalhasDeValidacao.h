#pragma once

#include <QString>
#include <cstdint>

// The failed rules of one validation, numbered in the order they were found,
// and the one error that reports them all.
class FalhasDeValidacao {
public:
    // Adds the rule's item (a text beginning with ") ") when the rule failed.
    void se(bool falhou, const QString& item);
    bool vazia() const { return m_quantidade == 0; }
    uint8_t quantidade() const { return m_quantidade; }
    // The numbered items alone, as warnings are given; empty when none.
    const QString& itens() const { return m_texto; }
    // With failures, raises 0x80040661: "Erro:" (or "Erros:" for more than
    // one), a carriage return, the items as "01) ..." joined by "," and a
    // carriage return, and "."; the source is classe + ".Validar".
    void lancarSeHouver(const char* classe) const;

private:
    QString m_texto;
    uint8_t m_quantidade = 0;
};
