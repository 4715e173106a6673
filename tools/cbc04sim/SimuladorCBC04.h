#pragma once

#include "CaixaSimulada.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// A CBC04 pump-automation box: dispensing records 0-999 with a pointer that
// only "(&I)" moves, per nozzle a totaliser, price and preset, the pumps'
// state letters, the blocked nozzles and a clock. In memory, or kept in a
// state folder as a real box keeps them across a power cut: read at the
// start, written whole after every change.
class SimuladorCBC04 : public CaixaSimulada {
public:
    // The nozzles the box serves from its start, in the order a station
    // numbers its pumps: pump code 0x04's first nozzle and the four of pump
    // code 0x05. Another address is served once a dispensing or a command
    // names it.
    static inline const QStringList Bicos{QStringLiteral("04"), QStringLiteral("05"), QStringLiteral("45"),
                                          QStringLiteral("85"), QStringLiteral("C5")};
    // The price a nozzle charges until a price command changes it.
    static constexpr int PrecoInicialEmMilesimos = 5999;

    // An empty folder keeps nothing; a folder is created when missing.
    explicit SimuladorCBC04(const QString& pastaDeEstado = {});

    // Stores a dispensing of the nozzle as the next record, priced at the
    // nozzle's price, ending at `termino`; its totaliser advances. Returns
    // the record's number.
    int abastecer(const QString& endereco, int64_t centilitros, const QDateTime& termino);
    // The letter of a pump code (0x04 to 0x23).
    void setLetra(int codigoBomba, QChar letra);

    // The next dispensing is kept with its first digit spoiled and the check
    // value of the unspoiled record, so every read of it fails its check.
    void estragarProximo();
    // While set, pointer requests are journalled but leave the pointer where
    // it is, as ones that never reached the box.
    void setPerderPedidosDePonteiro(bool perder);
    int ponteiro() const;
    int64_t encerrante(const QString& endereco) const;  // hundredths of a litre
    int precoEmMilesimos(const QString& endereco) const;
    int presetEmCentavos(const QString& endereco) const;
    QStringList bloqueados() const;
    QString relogio() const;  // "ddhhnn" as last set

private:
    struct Bico {
        int64_t encerrante = 100000;  // 1000 litres: no dispensing passes zero
        int preco = PrecoInicialEmMilesimos;
        int preset = 0;    // cents
    };

    QString responder(const QString& quadro) override;
    QString respostaDeErro(const QString& resposta) const override;
    QString comCheck(const QString& inicio) const;
    bool checkConfere(const QString& quadro, int quantidade) const;
    QString status() const;
    QString listaDeBloqueados() const;
    // Run under m_trava.
    void lerEstado();
    void gravarEstado() const;

    std::array<std::optional<QString>, 1000> m_registros;
    int m_ponteiro = 0;
    bool m_perderPonteiro = false;
    bool m_estragarProximo = false;
    int m_proximo = 0;
    QHash<QString, Bico> m_bicos;
    QString m_letras;
    QStringList m_bloqueados;
    QString m_relogio;
    QString m_arquivoDeEstado;
};
