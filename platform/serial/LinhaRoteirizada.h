#pragma once

#include "LinhaSerial.h"

#include <QList>
#include <functional>

// A serial line in memory: what the far end answers to each write arrives in
// pieces, one piece more at each read, so tests say "the reply on read k".
// Pieces not read by the next write or clear have arrived by then.
class LinhaRoteirizada : public LinhaSerial {
public:
    // The far end: the pieces it sends back for one write, in order (an empty
    // piece is a read that finds nothing new).
    std::function<QList<QByteArray>(const QByteArray&)> aoEscrever;

    // Bytes already waiting in the receive buffer.
    void injetar(const QByteArray& bytes) { m_recebido += bytes; }

    const QList<QByteArray>& escritos() const { return m_escritos; }
    int leituras() const { return m_leituras; }
    int aberturas() const { return m_aberturas; }
    // Makes the next openings fail as a missing port does.
    void setFalharAoAbrir(bool falhar) { m_falharAoAbrir = falhar; }

    bool aberta() const override { return m_aberta; }
    void abrir() override;
    void fechar() override { m_aberta = false; }
    void limparEntrada() override;
    void escrever(const QByteArray& bytes) override;
    QByteArray lerTudo() override;

private:
    void chegarTudo();

    QList<QByteArray> m_escritos;
    QList<QByteArray> m_aCaminho;
    QByteArray m_recebido;
    int m_leituras = 0;
    int m_aberturas = 0;
    bool m_aberta = false;
    bool m_falharAoAbrir = false;
};
