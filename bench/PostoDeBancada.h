#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace db {
class Connection;
}

// The size of a bench station and of each of its days.
struct TamanhoDoPosto {
    int combustiveis = 4;
    int bicos = 16;           // shared out among the fuels in turn
    int sistemas = 4;         // pipe systems, shared out among the fuels in turn
    int tanquesPorSistema = 2;
    int abastecimentosPorDia = 250;
    int afericaoACada = 50;   // every n-th dispensing of a day is a calibration
    int medidasPorTanque = 250;  // strapping rows, one per centimetre
    // The invoices' side: the invoice types, series and CFOP codes, two
    // addresses (in the state and out of it) and the supplier's person row,
    // and each purchase invoice with its item and totals.
    bool notasFiscais = false;
};

// A bench station on an open connection whose tables exist: its registers
// (company, fuels, pipe systems, tanks with strapping, nozzles) and, day by
// day, its forecourt (dispensings), its purchases (an invoice, its unloadings
// and its ledger row) and its stock-card losses and gains, all written by
// plain statements. The rows follow from the size and the day alone, so two
// databases filled alike hold the same rows.
//
// A bench that needs more of a day derives from it and adds its rows in
// escreverDia, after the base's; the lists below say what was written.
class PostoDeBancada {
public:
    // With the invoices on: the invoice types, the supplier, the addresses
    // and the codes of the operations.
    static constexpr uint8_t tipoDeEntrada = 1;
    static constexpr uint8_t tipoDeVenda = 2;
    static constexpr int32_t fornecedor = 7;
    static constexpr int32_t logradouroNoEstado = 1000;
    static constexpr int32_t logradouroForaDoEstado = 2000;
    static constexpr int32_t cfopDaCompra = 1652;
    static constexpr int32_t cfopCombustivelNoEstado = 5656;
    static constexpr int32_t cfopMercadoriaNoEstado = 5102;
    static constexpr int32_t cfopCombustivelForaDoEstado = 6656;
    static constexpr int32_t cfopMercadoriaForaDoEstado = 6102;
    // The invoice types, the company's series and the operation codes above,
    // as INSERT statements.
    static QStringList codigosDasNotas(int32_t empresa);

    struct Combustivel {
        int32_t produto;
        QString nome;
    };
    struct SistemaDeTubulacao {
        uint8_t codigo;
        int32_t produto;
    };
    struct Tanque {
        uint8_t numero;
        uint8_t sistema;
        int32_t produto;
        uint8_t tipoDeMedida;
    };
    struct Bico {
        uint8_t codigo;
        QString endereco;  // two characters, unique within the company
        int32_t produto;
        uint8_t sistema;
    };
    struct Abastecimento {
        int32_t codigo;
        const Bico* bico;
        QDateTime termino;
        double litros;
        double preco;
        double total;
        double encerrante;  // the nozzle's totaliser after it
        int16_t contador;
        bool afericao;
        int32_t caixa = 0;  // the shift that settles it, Null when 0
    };

    PostoDeBancada(db::Connection& conexao, int32_t empresa, const TamanhoDoPosto& tamanho = {});
    virtual ~PostoDeBancada() = default;
    PostoDeBancada(const PostoDeBancada&) = delete;
    PostoDeBancada& operator=(const PostoDeBancada&) = delete;

    // The registers, once, in their own transaction. The company row is
    // written unless the database has it already.
    void cadastrar();
    // `dias` days from `primeiro`, each in its own transaction.
    void escreverDias(const QDate& primeiro, int dias);

    int32_t empresa() const { return m_empresa; }
    const TamanhoDoPosto& tamanho() const { return m_tamanho; }
    const std::vector<Combustivel>& combustiveis() const { return m_combustiveis; }
    const std::vector<SistemaDeTubulacao>& sistemas() const { return m_sistemas; }
    const std::vector<Tanque>& tanques() const { return m_tanques; }
    const std::vector<Bico>& bicos() const { return m_bicos; }
    // The dispensings of the day last written, in end-time order.
    const std::vector<Abastecimento>& abastecimentosDoDia() const { return m_abastecimentos; }

    // A month grown day by day has been looked at by the server's
    // statistics; one written at once has not, and would be planned as
    // empty tables: on PostgreSQL they are gathered now.
    static void atualizarEstatisticas(db::Connection& conexao);

    // The fuel's unit price on the day: it rises on the 16th of each month.
    double preco(int32_t produto, const QDate& dia) const;
    // The fuel bought on the day, or 0: one fuel in turn every other day.
    int32_t compraDoDia(const QDate& dia) const;

protected:
    // One day's rows; the connection is inside the day's transaction.
    virtual void escreverDia(const QDate& dia);
    // The shift that settled the dispensing ending then; 0, none, here.
    virtual int32_t caixaDoAbastecimento(const QDateTime& termino) const;

    void executar(const QString& sql);
    // Rows of one table in INSERT statements of at most a few hundred rows.
    void inserir(const QString& tabelaEColunas, const QStringList& linhas);
    db::Connection& conexao() { return m_conexao; }
    // The next free codes of the company, for the rows a day adds.
    int32_t proximoAbastecimento() { return ++m_ultimoAbastecimento; }
    int32_t proximaEntrada() { return ++m_ultimaEntrada; }
    int32_t proximoLancamentoCardex() { return ++m_ultimoLancamentoCardex; }

private:
    void escreverEmpresa();
    void escreverCombustiveis();
    void escreverTanques();
    void escreverBicos();
    void escreverCodigosDasNotas();
    void escreverAbastecimentos(const QDate& dia);
    void escreverCompra(const QDate& dia);
    void escreverPerdasESobras(const QDate& dia);

    db::Connection& m_conexao;
    const int32_t m_empresa;
    const TamanhoDoPosto m_tamanho;
    std::vector<Combustivel> m_combustiveis;
    std::vector<SistemaDeTubulacao> m_sistemas;
    std::vector<Tanque> m_tanques;
    std::vector<Bico> m_bicos;
    std::vector<Abastecimento> m_abastecimentos;
    std::vector<double> m_encerrantes;  // per nozzle
    std::vector<int16_t> m_contadores;  // per nozzle
    int32_t m_ultimoAbastecimento = 0;
    int32_t m_ultimaEntrada = 0;
    int32_t m_ultimoLancamentoCardex = 0;
};
