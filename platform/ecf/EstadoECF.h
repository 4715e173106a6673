#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <optional>
#include <vector>
#include "Data.h"

// Everything the software fiscal printer keeps between calls and between
// program runs. Money is held in cents. Each record lists its fields once in
// visitar(), which the state file's reader and writer walk.

enum class EstadoPapelECF { Suficiente = 0, Pouco = 1, Fim = 2 };

// Faults a tester or the command-line tool asks the printer to show.
struct FalhasECF {
    QHash<QString, QList<int>> codigos;      // function -> codes of its next calls
    QHash<QString, QByteArray> respostas;    // function -> bytes of its next answer
    bool statusPendente = false;             // the next accepted command reports st1/st2
    int st1 = 0;
    int st2 = 0;
    int papel = static_cast<int>(EstadoPapelECF::Suficiente);
    bool desligada = false;                  // every call 0, VerificaImpressoraLigada -6
    bool portaIndisponivel = false;          // AbrePortaSerial -5
    bool bibliotecaAusente = false;          // every call raises the loader's error

    bool vazia() const;
    template <class V> void visitar(V& v)
    {
        v("codigos", codigos); v("respostas", respostas); v("statusPendente", statusPendente);
        v("st1", st1); v("st2", st2); v("papel", papel); v("desligada", desligada);
        v("portaIndisponivel", portaIndisponivel); v("bibliotecaAusente", bibliotecaAusente);
    }
};

struct AliquotaECF {
    QString valor;          // "1700"
    bool iss = false;
    qint64 total = 0;       // of the day

    template <class V> void visitar(V& v) { v("valor", valor); v("iss", iss); v("total", total); }
};

struct TotalizadorECF {     // payment form or non-fiscal totalizer
    QString nome;
    qint64 total = 0;       // of the day

    template <class V> void visitar(V& v) { v("nome", nome); v("total", total); }
};

struct ItemCupomECF {
    int numero = 0;
    QString codigo;
    QString descricao;
    QString tributo;        // "T01" to "T16", "F", "I" or "N"
    qint64 quantidadeMilesimos = 0;
    qint64 unitarioMilesimos = 0;
    qint64 valor = 0;
    QString unidade;
    bool cancelado = false;

    template <class V> void visitar(V& v)
    {
        v("numero", numero); v("codigo", codigo); v("descricao", descricao); v("tributo", tributo);
        v("quantidadeMilesimos", quantidadeMilesimos); v("unitarioMilesimos", unitarioMilesimos);
        v("valor", valor); v("unidade", unidade); v("cancelado", cancelado);
    }
};

struct PagamentoECF {
    QString forma;
    qint64 valor = 0;

    template <class V> void visitar(V& v) { v("forma", forma); v("valor", valor); }
};

enum class FaseCupomECF { Itens = 0, Totalizado = 1, Pagamento = 2, Pago = 3, Fechado = 4, Cancelado = 5 };

// The coupon in progress, or the last one once it is closed.
struct CupomECF {
    int coo = 0;
    int ccf = 0;
    QDateTime abertura;
    QDateTime fechamento;
    QString cnpjCpf;
    QString nome;
    QString endereco;
    int fase = static_cast<int>(FaseCupomECF::Itens);
    qint64 ajuste = 0;                   // surcharge (+) or discount (-) on the total
    std::vector<ItemCupomECF> itens;
    std::vector<PagamentoECF> pagamentos;
    int vinculados = 0;                  // linked vouchers printed for it

    FaseCupomECF faseAtual() const { return static_cast<FaseCupomECF>(fase); }
    qint64 bruto() const;                // items not cancelled
    qint64 liquido() const;              // bruto plus the adjustment
    qint64 pago() const;
    qint64 troco() const { return qMax<qint64>(0, pago() - liquido()); }
    qint64 pagoNaForma(const QString& forma) const;

    template <class V> void visitar(V& v)
    {
        v("coo", coo); v("ccf", ccf); v("abertura", abertura); v("fechamento", fechamento);
        v("cnpjCpf", cnpjCpf); v("nome", nome); v("endereco", endereco); v("fase", fase);
        v("ajuste", ajuste); v("itens", itens); v("pagamentos", pagamentos); v("vinculados", vinculados);
    }
};

// An amount apart by the tax kind of the slots it came from.
struct PorImpostoECF {
    qint64 icms = 0;
    qint64 iss = 0;

    qint64 total() const { return icms + iss; }
    PorImpostoECF operator+(const PorImpostoECF& o) const { return {icms + o.icms, iss + o.iss}; }
};

// The ISS part of a day's cancellations, discounts and surcharges.
struct ParteISSECF {
    qint64 cancelamentos = 0;
    qint64 descontos = 0;
    qint64 acrescimos = 0;

    template <class V> void visitar(V& v)
    {
        v("cancelamentos", cancelamentos); v("descontos", descontos); v("acrescimos", acrescimos);
    }
};

// What a fiscal day sold, by totalizer; the rate table carries the programmed
// rates with their totals.
struct TotaisDiaECF {
    qint64 vendaBruta = 0;
    qint64 cancelamentos = 0;    // of both tax kinds, as the next two
    qint64 descontos = 0;
    qint64 acrescimos = 0;
    qint64 isento = 0;
    qint64 naoTributado = 0;
    qint64 substituicao = 0;
    std::vector<AliquotaECF> aliquotas;
    // None in a day recorded before the printer kept the kinds apart: all of
    // it was then ICMS.
    std::optional<ParteISSECF> iss;

    qint64 vendaLiquida() const { return vendaBruta - cancelamentos - descontos + acrescimos; }

    PorImpostoECF cancelamentosPorImposto() const { return separar(cancelamentos, &ParteISSECF::cancelamentos); }
    PorImpostoECF descontosPorImposto() const { return separar(descontos, &ParteISSECF::descontos); }
    PorImpostoECF acrescimosPorImposto() const { return separar(acrescimos, &ParteISSECF::acrescimos); }
    void cancelar(const PorImpostoECF& v) { somar(cancelamentos, &ParteISSECF::cancelamentos, v); }
    void descontar(const PorImpostoECF& v) { somar(descontos, &ParteISSECF::descontos, v); }
    void acrescentar(const PorImpostoECF& v) { somar(acrescimos, &ParteISSECF::acrescimos, v); }

    template <class V> void visitar(V& v)
    {
        v("vendaBruta", vendaBruta); v("cancelamentos", cancelamentos); v("descontos", descontos);
        v("acrescimos", acrescimos); v("isento", isento); v("naoTributado", naoTributado);
        v("substituicao", substituicao); v("aliquotas", aliquotas); v("iss", iss);
    }

private:
    PorImpostoECF separar(qint64 total, qint64 ParteISSECF::*parte) const;
    void somar(qint64& total, qint64 ParteISSECF::*parte, const PorImpostoECF& v);
};

// What a reduction found beside the day's totals: the counters as they
// stood and the day's withdrawals and supplies, which the reduction then
// clears.
struct FechamentoZECF {
    int gnf = 0;
    int ccf = 0;
    int grg = 0;
    int cdc = 0;
    int cancelados = 0;
    qint64 sangria = 0;
    qint64 suprimento = 0;

    template <class V> void visitar(V& v)
    {
        v("gnf", gnf); v("ccf", ccf); v("grg", grg); v("cdc", cdc); v("cancelados", cancelados);
        v("sangria", sangria); v("suprimento", suprimento);
    }
};

// One record of the fiscal memory, written by each reduction Z.
struct ReducaoZECF {
    int crz = 0;
    int cro = 0;
    int cooInicial = 0;
    int cooFinal = 0;
    QDate movimento;
    QDateTime emissao;
    qint64 gtInicial = 0;
    qint64 gtFinal = 0;
    TotaisDiaECF totais;
    // None in a reduction recorded before the printer kept it.
    std::optional<FechamentoZECF> fechamento;

    template <class V> void visitar(V& v)
    {
        v("crz", crz); v("cro", cro); v("cooInicial", cooInicial); v("cooFinal", cooFinal);
        v("movimento", movimento); v("emissao", emissao); v("gtInicial", gtInicial); v("gtFinal", gtFinal);
        v("totais", totais); v("fechamento", fechamento);
    }
};

enum class DocumentoECF { Nenhum = 0, Cupom = 1, Vinculado = 2, Gerencial = 3 };

struct EstadoECF {
    // identity
    QString serie = QStringLiteral("BE0000SIM000001");
    QString marca = QStringLiteral("VEXO");
    QString modelo = QStringLiteral("SIMULADOR ECF");
    QString tipo = QStringLiteral("ECF-IF");
    QString firmware = QStringLiteral("010000");
    QString cnpj = QStringLiteral("00000000000191");
    QString ie = QStringLiteral("ISENTO");
    QString letraMF = QStringLiteral(" ");
    int usuario = 1;
    int loja = 1;
    int caixa = 1;
    int tipoImpressora = 1;
    QDateTime gravacaoUsuario = Data::civil(QDate(2024, 1, 2), QTime(9, 0));
    QDateTime instalacao = Data::civil(QDate(2024, 1, 1), QTime(8, 0));   // of the basic software

    // settings
    bool retornoEstendido = false;
    bool arredondamento = false;
    bool cancelamento2Horas = true;
    bool vendaUmaLinha = false;
    int linhasEntreCupons = 0;
    int impactoAgulhas = 1;
    QString simboloMoeda = QStringLiteral("R$");

    // clock: the computer's clock plus an offset
    qint64 deslocamentoSegundos = 0;
    bool horarioVerao = false;

    // day
    QDate movimento;             // none until the first document of the day
    QDate ultimaReducao;

    // counters
    int coo = 0;
    int ccf = 0;
    int gnf = 0;
    int grg = 0;
    int cdc = 0;
    int cro = 1;
    int crz = 0;
    int cancelados = 0;
    QDateTime ultimoDocumento;

    // money
    qint64 gt = 0;
    qint64 gtInicialDia = 0;
    int cooInicialDia = 0;
    TotaisDiaECF dia;
    qint64 sangria = 0;
    qint64 suprimento = 0;
    std::vector<TotalizadorECF> formas;
    std::vector<TotalizadorECF> naoFiscais;

    // documents
    int documento = static_cast<int>(DocumentoECF::Nenhum);
    CupomECF cupom;              // in progress, or the last one
    bool haCupom = false;

    // paper, drawer, status of the last command
    int linhasAposPoucoPapel = 0;
    bool gavetaAberta = false;
    int st1 = 0;
    int st2 = 0;

    std::vector<ReducaoZECF> memoriaFiscal;
    FalhasECF falhas;

    // A printer as it leaves the factory: rates, payment forms and non-fiscal
    // totalizers programmed.
    static EstadoECF deFabrica();

    // The state file's text (JSON), and back. A text that is not a whole
    // state (empty, not JSON, a member missing or of another kind) gives
    // nothing, with what is wrong in defeito.
    QByteArray paraJson() const;
    // Every field in a compact form: equal states give equal bytes (but for
    // the order of the hashed faults), different states different bytes.
    QByteArray compacto() const;
    static std::optional<EstadoECF> deJson(const QByteArray& texto, QString& defeito);

    // The counters and the day's withdrawals and supplies as they stand.
    FechamentoZECF fechamentoAtual() const { return {gnf, ccf, grg, cdc, cancelados, sangria, suprimento}; }
    DocumentoECF documentoAberto() const { return static_cast<DocumentoECF>(documento); }
    bool cupomAberto() const;
    EstadoPapelECF papel() const { return static_cast<EstadoPapelECF>(falhas.papel); }

    template <class V> void visitar(V& v)
    {
        v("serie", serie); v("marca", marca); v("modelo", modelo); v("tipo", tipo); v("firmware", firmware);
        v("cnpj", cnpj); v("ie", ie); v("letraMF", letraMF); v("usuario", usuario); v("loja", loja);
        v("caixa", caixa); v("tipoImpressora", tipoImpressora); v("gravacaoUsuario", gravacaoUsuario);
        v("instalacao", instalacao);
        v("retornoEstendido", retornoEstendido); v("arredondamento", arredondamento);
        v("cancelamento2Horas", cancelamento2Horas); v("vendaUmaLinha", vendaUmaLinha);
        v("linhasEntreCupons", linhasEntreCupons); v("impactoAgulhas", impactoAgulhas);
        v("simboloMoeda", simboloMoeda); v("deslocamentoSegundos", deslocamentoSegundos);
        v("horarioVerao", horarioVerao); v("movimento", movimento); v("ultimaReducao", ultimaReducao);
        v("coo", coo); v("ccf", ccf); v("gnf", gnf); v("grg", grg); v("cdc", cdc); v("cro", cro);
        v("crz", crz); v("cancelados", cancelados); v("ultimoDocumento", ultimoDocumento);
        v("gt", gt); v("gtInicialDia", gtInicialDia); v("cooInicialDia", cooInicialDia);
        v("dia", dia); v("sangria", sangria); v("suprimento", suprimento); v("formas", formas); v("naoFiscais", naoFiscais);
        v("documento", documento); v("cupom", cupom); v("haCupom", haCupom);
        v("linhasAposPoucoPapel", linhasAposPoucoPapel); v("gavetaAberta", gavetaAberta);
        v("st1", st1); v("st2", st2); v("memoriaFiscal", memoriaFiscal); v("falhas", falhas);
    }
};
