#pragma once

#include "EstadoECF.h"

#include <QDateTime>
#include <QStringList>
#include <functional>
#include <optional>

// The software printer's rules over its state, in typed values: documents,
// the coupon's phases, the fiscal day, counters and totals, and what each
// command prints. One object serves one library call.
class DispositivoECF {
public:
    // The library's codes the rules answer with.
    static constexpr int Feito = 1;
    static constexpr int ParametroInvalido = -2;
    static constexpr int AliquotaNaoProgramada = -3;
    static constexpr int FormaNaoProgramada = -24;
    static constexpr int ErroDeStatus = -27;

    // Status bits a refused command leaves (ST1, ST2).
    static constexpr int St1DocumentoImpede = 2;
    static constexpr int St1SemPapel = 4;
    static constexpr int St1ReducaoPendente = 8;
    static constexpr int St1DiaEncerrado = 16;
    static constexpr int St2NaoExecutado = 1;
    static constexpr int St2CancelamentoNegado = 4;

    // Bits of the fiscal flags.
    static constexpr int FlagCupomAberto = 1;
    static constexpr int FlagFechamentoIniciado = 2;
    static constexpr int FlagHorarioVerao = 4;
    static constexpr int FlagDiaEncerrado = 8;
    static constexpr int FlagReducaoPendente = 32;

    DispositivoECF(EstadoECF& estado, const QDateTime& agora) : e(estado), m_agora(agora) {}

    const QStringList& impressao() const { return m_impressao; }
    // Leaves the status of a refused command; -27 under the extended return.
    int recusar(int st1, int st2 = St2NaoExecutado);

    // Programming
    int alternarHorarioVerao();
    int programar(const std::function<void(EstadoECF&)>& mudanca);   // only outside a fiscal day
    int programarAliquota(const QString& valor, bool iss);
    int nomearTotalizador(int indice, const QString& nome);

    // Fiscal coupon
    int abrirCupom(const QString& cnpjCpf, const QString& nome, const QString& endereco);
    // tributacao: "FF", "II", "NN" or a programmed rate "1700".
    int venderItem(ItemCupomECF item, const QString& tributacao, qint64 acrescimo, qint64 desconto);
    int cancelarItem(int numero);                 // 0: the last one
    int iniciarFechamento(bool acrescimo, bool percentual, qint64 milesimos);
    int efetuarPagamento(const QString& forma, qint64 valor);
    int terminarFechamento(const QString& mensagem);
    int cancelarCupom();

    // The day and readings
    int leituraX();
    int reducaoZ();
    int leituraMemoriaFiscal(const QString& titulo, const std::function<bool(const ReducaoZECF&)>& faixa);
    int relatorioTipo60(const QString& titulo);
    // The printer's own configuration: identity, rates and settings.
    int configuracao();
    // The day as a reduction Z would record it now.
    ReducaoZECF diaAtual() const;
    // The day the type-60 reports describe: the last reduced, or the current.
    ReducaoZECF ultimoDia() const;

    // Non-fiscal documents and drawer
    int sangria(qint64 valor);
    int suprimento(qint64 valor, QString& forma);
    int abrirVinculado(QString& forma, std::optional<qint64> valor, std::optional<int> coo);
    int usarDocumento(DocumentoECF documento, const QString& texto);
    int fecharDocumento(DocumentoECF documento);
    int relatorioGerencial(const QString& texto);

    // Queries
    int flags() const;
    bool reducaoPendente() const;
    bool diaEncerrado() const;
    const TotalizadorECF* forma(const QString& nome) const;
    const TotalizadorECF* naoFiscal(const QString& nome) const;
    qint64 subTotal() const;
    int ultimoItem() const;

private:
    EstadoECF& e;
    QDateTime m_agora;
    QStringList m_impressao;

    std::optional<int> impedimentoFiscal() const;
    void abrirDiaSeFechado();
    // Starts a document of the fiscal day, or answers why the printer refuses.
    std::optional<int> abrirDocumentoDoDia(const QString& titulo);
    void novoDocumento(const QString& titulo);
    void rodape();
    void imprimir(const QString& linha) { m_impressao << linha; }
    std::optional<QString> tributo(const QString& tributacao) const;
    qint64& totalDoTributo(const QString& tributo);
    bool tributoDeIss(const QString& tributo) const;
    PorImpostoECF noTributo(const QString& tributo, qint64 valor) const;
    // The coupon's items not cancelled, by kind.
    PorImpostoECF itensDoCupom() const;
    // A coupon's surcharge (+) or discount (-) split between the kinds pro
    // rata by its items.
    PorImpostoECF ratear(qint64 valor) const;
    void estornarCupom();
    TotalizadorECF* formaProgramada(const QString& nome);
    void imprimirTotaisDoDia(const ReducaoZECF& dia);
    void zerarDia();
};
