/*
 * Runs one set of create, read, update, delete and save tests over many code registers, each
 * against a real test database. A small struct per register supplies its table name, its keys and
 * its field values; the typed fixture reads these to empty the table, fill the business object and
 * look rows up again. Writes go through the fixture's own object, whose events are recorded, while
 * reads go through a second object, so a comparison shows what the table holds. Optional constants
 * in a struct switch expectations at compile time. Two plain fixtures at the end cover payment
 * kinds and reminders, which need cases of their own.
 */
#include "BancoDoNegocio.h"
#include "BOAtividadeEconomica.h"
#include "BOBanco.h"
#include "BOCFOP.h"
#include "BOEstadoCivil.h"
#include "BOFeriado.h"
#include "BOFuncao.h"
#include "BOGrauInstrucao.h"
#include "BOGrupoNBM.h"
#include "BOLayOutCamposNotaFiscalSaida.h"
#include "BOLayOutNotaFiscalSaida.h"
#include "BOLembrete.h"
#include "BOPessoa.h"
#include "BOSerieNF.h"
#include "BOTipoNF.h"
#include "BOTituloEPatente.h"
#include "BOTpRecebimento.h"
#include "BOTipoCaixa.h"
#include "BOTipoContaAReceber.h"
#include "BOTipoDespesa.h"
#include "BOTipoSaidaCheque.h"
#include "Data.h"
#include "ErroLancado.h"
#include "Erros.h"
#include "Relogio.h"

#include <functional>

namespace {

using teste::erroDe;

// What the shared tests need of each register: its table, a key (n = 0 a
// missing one), the other fields in two versions, and what a query must hold
// beforehand to pass validation. Keys sit where the register's key type
// makes them interesting (the byte's 255, codes beyond 16 bits, negatives).
struct RegistroTpRecebimento {
    using BO = BOTpRecebimento;
    // Names the table to empty and count, and also the text expected in brackets in the error for
    // a row not found.
    static constexpr const char* tabela = "TipoRecebimento";
    // Any n other than 0 and 1 gives the second key. 100000 does not fit in 16 bits: cut to that
    // size it would come back as 34464 and the comparison would fail.
    static void chave(VOTipoRecebimento& vo, int n) { vo.Cd_TipoRecebimento = n == 0 ? 0 : n == 1 ? 7 : 100000; }
    // Version 1 is what tests insert and version 2 what they update to, so fields should differ
    // between the two wherever they can; a field equal in both cannot show that an update wrote
    // it.
    static void dados(VOTipoRecebimento& vo, int versao)
    {
        vo.Nm_TipoRecebimento = versao == 1 ? QStringLiteral("Cheque") : QStringLiteral("Cheque pré");
        vo.No_TipoPagamento = PagamentoCheque;
        vo.No_TipoVencimento = versao == 1 ? VencimentoAVista : VencimentoAPrazo;
        // The two flags are opposite within a version and both flip in the other, so two swapped
        // columns cannot go unnoticed.
        vo.Fl_DisNaVenda = versao == 1;
        vo.Fl_DisParaSuprimento = versao != 1;
        vo.Vl_AdmitidoDiferencaValorCompraERecebimento = Currency::deUnidades(versao * 12345);
    }
    // Empty because the key alone gets a query through validation.
    static void paraConsultar(VOTipoRecebimento&) {}
};

// No rule: a save without key reaches the table, which refuses the Null key.
struct RegistroBanco {
    using BO = BOBanco;
    // Only the presence of this name counts: the tests ask whether it exists and do not read its
    // value, so setting it to false changes nothing. To give the register a rule, remove the line.
    static constexpr bool semRegra = true;
    static constexpr const char* tabela = "Banco";
    static void chave(VOBanco& vo, int n) { vo.Cd_Banco = n == 0 ? 0 : n == 1 ? 341 : 1; }
    static void dados(VOBanco& vo, int versao)
    {
        vo.Nm_Banco = versao == 1 ? QStringLiteral("Itaú") : QStringLiteral("Itaú Unibanco");
    }
    static void paraConsultar(VOBanco&) {}
};

// A text key: the empty text is the missing one.
struct RegistroAtividadeEconomica {
    using BO = BOAtividadeEconomica;
    static constexpr const char* tabela = "AtividadeEconomica";
    static void chave(VOAtividadeEconomica& vo, int n)
    {
        // The quote in O'1 would end an SQL text literal early, so the second key also checks that
        // keys reach the statement intact.
        vo.Cd_AtividadeEconomica = n == 0 ? QString() : n == 1 ? QStringLiteral("4731-8") : QStringLiteral("O'1");
    }
    static void dados(VOAtividadeEconomica& vo, int versao)
    {
        vo.Nm_AtividadeEconomica = versao == 1 ? QStringLiteral("Comércio de combustíveis") : QStringLiteral("Posto");
        vo.Ic_VendeCombustiveis = versao == 1;
    }
    static void paraConsultar(VOAtividadeEconomica&) {}
};

struct RegistroEstadoCivil {
    using BO = BOEstadoCivil;
    static constexpr const char* tabela = "EstadoCivil";
    // 255 is the top of an unsigned byte; read back through a signed one it would be -1.
    static void chave(VOEstadoCivil& vo, int n) { vo.Cd_EstadoCivil = n == 0 ? 0 : n == 1 ? 255 : 1; }
    static void dados(VOEstadoCivil& vo, int versao)
    {
        vo.Nm_EstadoCivil = versao == 1 ? QStringLiteral("Casado") : QStringLiteral("Casada");
    }
    static void paraConsultar(VOEstadoCivil&) {}
};

struct RegistroFuncao {
    using BO = BOFuncao;
    static constexpr const char* tabela = "Funcao";
    // 70000 needs more than 16 bits and -5 is negative, so a code that is not 0 counts as present
    // whatever its sign.
    static void chave(VOFuncao& vo, int n) { vo.Cd_Funcao = n == 0 ? 0 : n == 1 ? 70000 : -5; }
    static void dados(VOFuncao& vo, int versao)
    {
        vo.Nm_Funcao = versao == 1 ? QStringLiteral("Frentista") : QStringLiteral("Frentista líder");
        // The second salary is negative and uses the fourth decimal place; rounding to cents
        // anywhere on the way would turn it into zero.
        vo.Vl_Salario = Currency::deTextoSql(versao == 1 ? QStringLiteral("1812.5") : QStringLiteral("-0.0001"));
        vo.Tx_AdicionalPericulosidade = Currency::deInteiro(30 * versao);
    }
    static void paraConsultar(VOFuncao&) {}
};

struct RegistroGrauInstrucao {
    using BO = BOGrauInstrucao;
    static constexpr const char* tabela = "GrauInstrucao";
    static void chave(VOGrauInstrucao& vo, int n) { vo.Cd_GrauInstrucao = n == 0 ? 0 : n == 1 ? 255 : 2; }
    static void dados(VOGrauInstrucao& vo, int versao)
    {
        vo.Nm_GrauInstrucao = versao == 1 ? QStringLiteral("Médio") : QStringLiteral("Médio completo");
    }
    // A query of a schooling level needs a name, whatever it is.
    static void paraConsultar(VOGrauInstrucao& vo) { vo.Nm_GrauInstrucao = QStringLiteral("?"); }
};

struct RegistroFeriado {
    using BO = BOFeriado;
    static constexpr const char* tabela = "Feriado";
    static void chave(VOFeriado& vo, int n)
    {
        // The date itself is the key: n = 1 gives 25 December 2026, other values 2 November 2026,
        // both at midnight, and the zero date stands for a missing key.
        vo.Dt_Feriado = n == 0 ? Data::zero() : Data::civil(QDate(2026, n == 1 ? 12 : 11, n == 1 ? 25 : 2), QTime(0, 0));
    }
    static void dados(VOFeriado& vo, int versao)
    {
        vo.Ds_Feriado = versao == 1 ? QStringLiteral("Natal") : QStringLiteral("Natal de Jesus");
    }
    static void paraConsultar(VOFeriado&) {}
};

struct RegistroLembrete {
    using BO = BOLembrete;
    static constexpr const char* tabela = "Lembrete";
    static void chave(VOLembrete& vo, int n)
    {
        // The company is filled even for n = 0, so that the reminder code is the only part of the
        // key that is missing.
        vo.Cd_PessoaUsuaria = 1;
        vo.Cd_Lembrete = n == 0 ? 0 : n == 1 ? 12 : -3;
    }
    static void dados(VOLembrete& vo, int versao)
    {
        // Versions 1 and 2 name users 1 and 2, the two rows that the fixture's preparar inserts; a
        // third version would need a third user.
        vo.Cd_Usuario = versao;
        vo.Cd_Pessoa = 40 + versao;
        vo.Dt_Lembrete = Data::civil(QDate(2026, 12, 18), QTime(9, 30 * versao));
        vo.Nm_Assunto = versao == 1 ? QStringLiteral("Cobrança") : QString();
        vo.Te_Lembrete = versao == 1 ? QStringLiteral("Ligar para o cliente") : QStringLiteral("Cliente pagou");
        vo.No_TipoDocumento = static_cast<uint8_t>(versao == 1 ? 2 : 0);
        // Going from 5501 to 0 makes the update clear a field that was filled, not only replace
        // one value with another.
        vo.No_Documento = versao == 1 ? 5501 : 0;
    }
    // A query needs person, text, date and user beforehand; the row overwrites them.
    static void paraConsultar(VOLembrete& vo)
    {
        // The data versions use persons 41 and 42, so a 99 left in the record after a query shows
        // that the row did not overwrite it.
        vo.Cd_Pessoa = 99;
        vo.Cd_Usuario = 1;
        vo.Te_Lembrete = QStringLiteral("?");
        vo.Dt_Lembrete = Data::civil(QDate(2000, 1, 1), QTime(0, 0));
    }
};

// The code is required even on insert, the name unless querying or deleting.
struct RegistroTituloEPatente {
    using BO = BOTituloEPatente;
    static constexpr const char* tabela = "TituloEPatente";
    // 70000 lies beyond 16 bits, as a check on the width of the code.
    static void chave(VOTituloEPatente& vo, int n) { vo.Cd_TituloEPatente = n == 0 ? 0 : n == 1 ? 3 : 70000; }
    static void dados(VOTituloEPatente& vo, int versao)
    {
        vo.Nm_TituloEPatente = versao == 1 ? QStringLiteral("Marechal") : QStringLiteral("Marechal do Ar");
        vo.Nm_AbreviacaoTituloEPatente = versao == 1 ? QStringLiteral("Mal.") : QString();
    }
    static void paraConsultar(VOTituloEPatente&) {}
};

// No rule on the code: a save without it reaches the table, which refuses
// the Null key. The row is stamped with today, so the record carries it.
struct RegistroPessoa {
    using BO = BOPessoa;
    // Makes the tests expect the table's integrity error, not a validation error, when a save has
    // no key.
    static constexpr bool semRegra = true;
    // Its presence skips the missing key test for this register; the save without key is still
    // tested.
    static constexpr bool chaveZeroEhChave = true;
    static constexpr const char* tabela = "Pessoa";
    static void chave(VOPessoa& vo, int n) { vo.Cd_Pessoa = n == 0 ? 0 : n == 1 ? 5 : 100000; }
    static void dados(VOPessoa& vo, int versao)
    {
        // The apostrophe and the accents have to survive the trip into the SQL text and back.
        vo.Nm_Pessoa = versao == 1 ? QStringLiteral("José D'Ávila") : QStringLiteral("José de Ávila");
        vo.Nm_Fantasia = versao == 1 ? QStringLiteral("Zé") : QString();
        vo.No_TipoPessoa = static_cast<uint8_t>(versao == 1 ? Tp_PessoaFisica : Tp_PessoaJuridica);
        vo.Cd_CgcCpf = versao == 1 ? QStringLiteral("123.456.789-09") : QStringLiteral("11.222.333/0001-81");
        vo.Cd_IEstRg = QStringLiteral("ISENTO");
        vo.Cd_Telefone = QStringLiteral("(13) 3222-1000");
        // Works out to 28 February 1981 for version 1 and 27 February 1982 for version 2, both
        // real dates.
        vo.Dt_FundNasc = Data::civil(QDate(1980 + versao, 2, 29 - versao), QTime(0, 0));
        vo.No_Imovel = 100 * versao;
        // Negative, against the positive number above, so the two address numbers cannot be mixed
        // up and the sign has to be kept.
        vo.No_ImovelCob = -versao;
        vo.Ds_ComplementoCob = versao == 1 ? QStringLiteral("fundos") : QString();
        vo.Fl_IssRetido = versao == 2;
        vo.Dt_Inclusao = Data::civil(Relogio::atual().agora().date(), QTime(0, 0));
    }
    static void paraConsultar(VOPessoa&) {}
};

// The finance code tables.
struct RegistroTipoCaixa {
    using BO = BOTipoCaixa;
    static constexpr const char* tabela = "TipoCaixa";
    static void chave(VOTipoCaixa& vo, int n) { vo.Cd_TipoCaixa = n == 0 ? 0 : n == 1 ? 7 : 70000; }
    static void dados(VOTipoCaixa& vo, int versao)
    {
        vo.Nm_TipoCaixa = versao == 1 ? QStringLiteral("Pista") : QStringLiteral("Loja de conveniência");
    }
    static void paraConsultar(VOTipoCaixa&) {}
};

struct RegistroTipoContaAReceber {
    using BO = BOTipoContaAReceber;
    static constexpr const char* tabela = "TipoContaAReceber";
    static void chave(VOTipoContaAReceber& vo, int n) { vo.Cd_TipoContaAReceber = n == 0 ? 0 : n == 1 ? 9 : 70000; }
    static void dados(VOTipoContaAReceber& vo, int versao)
    {
        vo.Nm_ContaReceber = versao == 1 ? QStringLiteral("Cheque pré-datado") : QString();
        vo.Nm_Mensagem = versao == 1 ? QStringLiteral("Cheque devolvido") : QString();
        // The middle flag is the opposite of its two neighbours in both versions, which exposes a
        // column shifted by one place.
        vo.Fl_DigBanco = versao == 1;
        vo.Fl_DigCmc7 = versao != 1;
        vo.Fl_Negativar = versao == 1;
    }
    static void paraConsultar(VOTipoContaAReceber&) {}
};

struct RegistroTipoDespesa {
    using BO = BOTipoDespesa;
    static constexpr const char* tabela = "TipoDespesa";
    // The second key is negative; only 0 stands for a missing code.
    static void chave(VOTipoDespesa& vo, int n) { vo.Cd_Despesa = n == 0 ? 0 : n == 1 ? 5 : -2; }
    static void dados(VOTipoDespesa& vo, int versao)
    {
        vo.Nm_Despesa = versao == 1 ? QStringLiteral("Energia elétrica") : QString();
        vo.Fl_DigFornecedor = versao == 1;
        vo.Fl_HabContaPagar = versao != 1;
        vo.Te_HistoricoComplementar = versao == 1 ? QStringLiteral("Conta de luz") : QString();
        // Version 1 has a fraction and version 2 is zero, so an update also has to bring the rate
        // back to nothing.
        vo.Tx_ProvisaoFerias = Currency::deTextoSql(versao == 1 ? QStringLiteral("11.11") : QStringLiteral("0"));
        vo.Tx_Provisao13 = Currency::deInteiro(8 * versao);
    }
    static void paraConsultar(VOTipoDespesa&) {}
};

struct RegistroTipoSaidaCheque {
    using BO = BOTipoSaidaCheque;
    static constexpr const char* tabela = "TipoSaidaCheque";
    static void chave(VOTipoSaidaCheque& vo, int n) { vo.Cd_SaidaCheque = n == 0 ? 0 : n == 1 ? 3 : 100000; }
    static void dados(VOTipoSaidaCheque& vo, int versao)
    {
        vo.Nm_SaidaCheque = versao == 1 ? QStringLiteral("Depósito") : QStringLiteral("Pagamento a fornecedor");
        vo.Cd_Banco = static_cast<int16_t>(versao == 1 ? 341 : 1);
        vo.Fl_SaidaParaBanco = versao == 1;
        vo.Fl_AceitarChDataFutura = versao != 1;
        // 255 and 0 are the two ends of the byte's range.
        vo.No_LayOutExportacao = static_cast<uint8_t>(versao == 1 ? 255 : 0);
        vo.No_Relatorio = static_cast<uint8_t>(versao);
    }
    static void paraConsultar(VOTipoSaidaCheque&) {}
};

// Every property of two records, by the record's property table.
// The invoice types: a byte key; the description is required but for a
// query or a delete.
struct RegistroTipoNF {
    using BO = BOTipoNF;
    static constexpr const char* tabela = "TipoNF";
    static void chave(VOTipoNF& vo, int n) { vo.Cd_TipoNF = n == 0 ? 0 : n == 1 ? 255 : 1; }
    static void dados(VOTipoNF& vo, int versao)
    {
        // A description of a single blank must pass the validation of an update: were it refused,
        // the update test would fail.
        vo.Ds_TipoNF = versao == 1 ? QStringLiteral("Nota fiscal modelo 1") : QStringLiteral(" ");
        vo.Cd_Modelo = static_cast<uint8_t>(versao == 1 ? 1 : 55);
        vo.Ds_Serie = versao == 1 ? QStringLiteral("U") : QStringLiteral("D'1");
        vo.Cd_SubSerie = static_cast<uint8_t>(versao);
        vo.Tp_Emissao = versao == 1 ? Manuscrita : Impressora;
        vo.Tp_Numeracao = versao == 1 ? InformadaPeloUsuario : ControladaPeloSistema;
        vo.Ic_PermitirVenda = versao == 1;
        vo.Ic_PermitirCompra = versao != 1;
        vo.Ic_ObrigatorioDigPessoa = versao != 1;
        // Takes a negative value in version 2, so the 16 bits have to keep their sign.
        vo.No_LayOutNF = static_cast<int16_t>(versao == 1 ? 3 : -1);
    }
    static void paraConsultar(VOTipoNF&) {}
};

// The code is required but on insert; the name, trimmed, unless querying or
// deleting.
struct RegistroGrupoNBM {
    using BO = BOGrupoNBM;
    static constexpr const char* tabela = "GrupoNBM";
    static void chave(VOGrupoNBM& vo, int n) { vo.Cd_GrupoNBM = n == 0 ? 0 : n == 1 ? 2710 : 100000; }
    static void dados(VOGrupoNBM& vo, int versao)
    {
        // The blanks at both ends reach the register's trimming; the name is not empty without
        // them, so it is accepted.
        vo.Nm_GrupoNBM = versao == 1 ? QStringLiteral("Óleos de petróleo") : QStringLiteral(" Lubrificantes ");
    }
    static void paraConsultar(VOGrupoNBM&) {}
};

// No rule, as for the other invoice code tables below.
struct RegistroCFOP {
    using BO = BOCFOP;
    static constexpr bool semRegra = true;
    static constexpr const char* tabela = "CFOP";
    static void chave(VOCFOP& vo, int n) { vo.Cd_Cfop = n == 0 ? 0 : n == 1 ? 5405 : 1102; }
    static void dados(VOCFOP& vo, int versao)
    {
        vo.Ds_Cfop = versao == 1 ? QStringLiteral("Venda de mercadoria com ST") : QString();
    }
    static void paraConsultar(VOCFOP&) {}
};

struct RegistroSerieNF {
    using BO = BOSerieNF;
    static constexpr bool semRegra = true;
    // Leaves out the part of the save test that uses no key, because company 0 is not treated as a
    // plain missing code here. As with semRegra, the name's presence decides, not its value.
    static constexpr bool empresaDoSistema = true;
    static constexpr const char* tabela = "SerieNF";
    // The second key belongs to company 2, which therefore has to exist before a series is
    // inserted for it.
    static constexpr const char* linhasPrevias[] = {"INSERT INTO EmpresaUsuaria (Cd_PessoaUsuaria) VALUES (2)"};
    static void chave(VOSerieNF& vo, int n)
    {
        // The key has two parts and both change: n = 1 gives company 1 with series 255, n = 2
        // gives company 2 with series 1.
        vo.Cd_PessoaUsuaria = n == 0 ? 0 : n;
        vo.Cd_Serie = static_cast<uint8_t>(n == 0 ? 0 : n == 1 ? 255 : 1);
    }
    static void dados(VOSerieNF& vo, int versao)
    {
        vo.Tp_Emissao = static_cast<uint8_t>(versao);
        // Runs against the field above: version 1 holds 1 and 2, version 2 holds 2 and 1, so
        // exchanged columns would be noticed.
        vo.Tp_Numeracao = static_cast<uint8_t>(3 - versao);
        vo.Ic_PermitirDevolucoes = versao == 1;
        vo.Ic_PermitirOutrasSaidas = versao != 1;
        vo.Ic_Utilizado = versao == 1;
    }
    static void paraConsultar(VOSerieNF&) {}
};

struct RegistroLayOutNotaFiscalSaida {
    using BO = BOLayOutNotaFiscalSaida;
    static constexpr bool semRegra = true;
    static constexpr bool empresaDoSistema = true;
    static constexpr const char* tabela = "LayOutNotaFiscalSaida";
    // The fields of the default layout a new database holds for company 1 go first.
    static constexpr const char* filhas = "LayOutCamposNotaFiscalSaida";
    // The company is the whole key, so a second layout needs a second company.
    static constexpr const char* linhasPrevias[] = {"INSERT INTO EmpresaUsuaria (Cd_PessoaUsuaria) VALUES (2)"};
    static void chave(VOLayOutNotaFiscalSaida& vo, int n) { vo.Cd_PessoaUsuaria = n; }
    static void dados(VOLayOutNotaFiscalSaida& vo, int versao)
    {
        vo.Qt_LarguraPapel = 210 * versao;
        vo.Qt_ComprimentoPapel = 297;
        // The three distances are 81, 179 and -1 in version 1 and 82, 178 and -2 in version 2: no
        // two are alike, and the last one tests the sign.
        vo.Qt_DistanciaDoTopoPrimeiroItem = 80 + versao;
        vo.Qt_DistanciaDoTopoUltimoItem = 180 - versao;
        vo.Qt_DistanciaDoTopoLinhaObservacao = -versao;
        vo.No_LocalNFCanhoto = versao;
    }
    static void paraConsultar(VOLayOutNotaFiscalSaida&) {}
};

// Its fields hang on the layout of company 1.
struct RegistroLayOutCamposNotaFiscalSaida {
    using BO = BOLayOutCamposNotaFiscalSaida;
    static constexpr bool semRegra = true;
    static constexpr bool empresaDoSistema = true;
    static constexpr const char* tabela = "LayOutCamposNotaFiscalSaida";
    // The default layout a new database holds gives way to the case's.
    static constexpr const char* linhasPrevias[] = {
        "DELETE FROM LayOutNotaFiscalSaida",
        "INSERT INTO LayOutNotaFiscalSaida (Cd_PessoaUsuaria, Qt_LarguraPapel, Qt_ComprimentoPapel) VALUES (1, 210, 297)"};
    static void chave(VOLayOutCamposNotaFiscalSaida& vo, int n)
    {
        // Both real keys stay on company 1 and differ in the field name alone, since only that
        // company gets a layout in linhasPrevias.
        vo.Cd_PessoaUsuaria = n == 0 ? 0 : 1;
        // The second name carries a quote, which has to be escaped when the key goes into a
        // condition.
        vo.Nm_Campo = n == 0 ? QString() : n == 1 ? QStringLiteral("No_Nota") : QStringLiteral("Nm_D'Pessoa");
    }
    static void dados(VOLayOutCamposNotaFiscalSaida& vo, int versao)
    {
        vo.Qt_Caracter = 10 * versao;
        vo.Qt_DistanciaTopoEmMilimetro = 12 + versao;
        vo.Qt_DistanciaEsquerdaEmMilimetro = -versao;
    }
    static void paraConsultar(VOLayOutCamposNotaFiscalSaida&) {}
};

// What a save without key raises: the register's validation, or the table's
// key for a register without rules. A register whose key holds the company
// (empresaDoSistema) has a company 0 taken as the user company's, which the
// test's system does not hold; one whose code 0 is a key (chaveZeroEhChave)
// looks it up like any other.
template <class R> int32_t erroSemChave()
{
    // The requires expression asks whether the register declares the name and is settled at
    // compile time, so each register gets just one of the two results.
    if constexpr (requires { R::semRegra; })
        return ErroNumero::ViolacaoIntegridade;
    else
        return ErroNumero::Validacao;
}

// R is one of the register structs above. BO comes from it, and VO is deduced from what the
// object's ObVO() returns, so a struct does not have to name its record type.
template <class R>
class CadastrosGeraisTest : public BancoDoNegocio {
protected:
    using BO = typename R::BO;
    using VO = std::remove_reference_t<decltype(std::declval<BO&>().ObVO())>;

    // The order matters: dependent rows go before the register's table is emptied, and
    // linhasPrevias run after that. For the layout fields this means the fields are gone before
    // their layout is deleted and replaced.
    void preparar() override
    {
        // The users a reminder names.
        executar(QStringLiteral("INSERT INTO Usuario (Cd_PessoaUsuaria, Cd_Usuario, Nm_Usuario) VALUES (1, 1, 'ANA')"));
        executar(QStringLiteral("INSERT INTO Usuario (Cd_PessoaUsuaria, Cd_Usuario, Nm_Usuario) VALUES (1, 2, 'BIA')"));
        // The register starts empty (a new database holds its company's person).
        if constexpr (requires { R::filhas; })
            executar(QStringLiteral("DELETE FROM %1").arg(QLatin1String(R::filhas)));
        // Row counts in the tests are absolute, such as exactly 1 after an insert, so any row left
        // here would break them.
        executar(QStringLiteral("DELETE FROM %1").arg(QLatin1String(R::tabela)));
        if constexpr (requires { R::linhasPrevias; })
            for (const char* linha : R::linhasPrevias)
                executar(QString::fromUtf8(linha));
        // The object needs the system before its first operation. Events are recorded from here
        // on, and only from this object, so reads through another one leave no trace in the list.
        bo.setObBOSistema(&sistema);
        gravarEventos(bo, eventos);
    }

    // A record of key n, its other fields in version `versao`.
    void preencher(int n, int versao)
    {
        // Defaults come first so that nothing from an earlier fill or operation stays in the
        // record; key and data are then laid over them.
        bo.ObVO().Default();
        R::chave(bo.ObVO(), n);
        R::dados(bo.ObVO(), versao);
    }

    // The row of key n read by another business object.
    VO consultar(int n, bool restaurar = false)
    {
        // A new object holds nothing from the write, so what it returns comes from the row. A
        // missing row raises an error here, which makes a bare call to consultar a check that the
        // row exists.
        BO leitor;
        leitor.setObBOSistema(&sistema);
        R::chave(leitor.ObVO(), n);
        // Runs after the key is set and adds what validation asks for; the values it puts in are
        // expected to be replaced by the row's.
        R::paraConsultar(leitor.ObVO());
        leitor.Consultar(restaurar);
        return leitor.ObVO();
    }

    // Counts the whole table without a condition, which works because preparar emptied it.
    int32_t linhas()
    {
        return ler(QStringLiteral("SELECT COUNT(*) AS v FROM %1").arg(QLatin1String(R::tabela))).paraLong();
    }

    BO bo;
    // Names of the events raised by bo, in the order they came.
    QStringList eventos;
};

using Registros = ::testing::Types<RegistroBanco, RegistroAtividadeEconomica, RegistroTpRecebimento, RegistroEstadoCivil, RegistroFuncao, RegistroGrauInstrucao,
                                   RegistroFeriado, RegistroLembrete, RegistroTituloEPatente, RegistroPessoa,
                                   RegistroTipoCaixa, RegistroTipoContaAReceber, RegistroTipoDespesa,
                                   RegistroTipoSaidaCheque, RegistroTipoNF, RegistroGrupoNBM, RegistroCFOP,
                                   RegistroSerieNF, RegistroLayOutNotaFiscalSaida,
                                   RegistroLayOutCamposNotaFiscalSaida>;
// Each typed test below runs once for every type in the list; a new register struct is tested only
// after it is added there.
TYPED_TEST_SUITE(CadastrosGeraisTest, Registros);

// The key is the caller's: no generated field, no sequencer row.
TYPED_TEST(CadastrosGeraisTest, IncluirConsultarAlterarExcluir)
{
    const QString contadores = QStringLiteral("SELECT COUNT(*) AS v FROM SequenciadorGeral");
    // Taken before the insert because a new database may already hold counters; what matters is
    // that the number does not change.
    const int32_t contadoresAntes = this->ler(contadores).paraLong();
    this->preencher(1, 1);
    this->bo.Incluir();
    EXPECT_EQ(this->linhas(), 1);
    EXPECT_EQ(this->ler(contadores).paraLong(), contadoresAntes);
    esperarIguais(this->consultar(1), this->bo.ObVO());

    // Same key, other data: after the update the count must still be 1, since a second insert
    // would make it 2.
    this->preencher(1, 2);
    this->bo.Alterar();
    esperarIguais(this->consultar(1), this->bo.ObVO());
    EXPECT_EQ(this->linhas(), 1);

    // A second row is there to survive: a delete whose condition is too wide would take it along
    // and leave 0 rows.
    this->preencher(2, 1);
    this->bo.Incluir();
    // The object still holds key 2 from the insert, so key 1 has to be put back before deleting.
    this->preencher(1, 1);
    this->bo.Excluir();
    EXPECT_EQ(this->linhas(), 1) << "only the row of the key";
    // The returned record is not needed; the call fails if the surviving row is not the one of key
    // 2.
    this->consultar(2);
    this->bo.Excluir();  // its row is gone: nothing deleted, no error
    EXPECT_EQ(this->linhas(), 1);
    // The deleted event appears twice because it is raised even when the key matches no row. The
    // reads add nothing.
    EXPECT_EQ(this->eventos, (QStringList{"RegistroIncluido", "RegistroAlterado", "RegistroIncluido",
                                          "RegistroExcluido", "RegistroExcluido"}));
}

TYPED_TEST(CadastrosGeraisTest, SalvarIncluiSobAChaveDadaOuAltera)
{
    // Registers whose key holds the company skip this block and start with the save under a real
    // key.
    if constexpr (!requires { TypeParam::empresaDoSistema; }) {
        this->preencher(0, 1);
        EXPECT_EQ(erroDe([&] { this->bo.Salvar(); }).numero(), erroSemChave<TypeParam>());
        EXPECT_EQ(this->linhas(), 0) << "a save without key inserts nothing";
    }

    // No row has key 2 yet, so this save inserts; the one after it finds the row and updates it,
    // which is why the count ends at 1.
    this->preencher(2, 1);
    this->bo.Salvar();
    esperarIguais(this->consultar(2), this->bo.ObVO());
    this->preencher(2, 2);
    this->bo.Salvar();
    esperarIguais(this->consultar(2), this->bo.ObVO());
    EXPECT_EQ(this->linhas(), 1);
    // A save raises the event of the insert or update first and its own afterwards. The refused
    // save at the start must leave no event, or the list would be longer.
    EXPECT_EQ(this->eventos, (QStringList{"RegistroIncluido", "RegistroSalvo", "RegistroAlterado", "RegistroSalvo"}));
}

// The retries draw no new key, so the duplicate reaches the caller.
TYPED_TEST(CadastrosGeraisTest, IncluirChaveExistenteFalhaComDuplicidade)
{
    this->preencher(1, 1);
    this->bo.Incluir();
    // Drops the event of the first insert, so the final check speaks only of the refused one.
    this->eventos.clear();
    this->preencher(1, 2);
    EXPECT_EQ(erroDe([&] { this->bo.Incluir(); }).numero(), ErroNumero::ViolacaoIntegridade);
    EXPECT_EQ(this->linhas(), 1);
    // Puts the first version back into the object for the comparison: the stored row must still
    // have the old data, not that of the refused insert.
    this->preencher(1, 1);
    esperarIguais(this->consultar(1), this->bo.ObVO());
    EXPECT_TRUE(this->eventos.isEmpty());
}

TYPED_TEST(CadastrosGeraisTest, ConsultarSemLinhaRestauraERecusa)
{
    // The table is empty at this point, so any valid key finds nothing; what paraConsultar adds
    // keeps validation from failing first.
    typename TestFixture::BO leitor;
    leitor.setObBOSistema(&this->sistema);
    TypeParam::chave(leitor.ObVO(), 2);
    TypeParam::paraConsultar(leitor.ObVO());
    const Erro e = erroDe([&] { leitor.Consultar(true); });
    EXPECT_EQ(e.numero(), ErroNumero::RegistroNaoEncontrado);
    // The text is the standard one followed by the table in brackets, such as (Banco), so the
    // caller can tell which register lacked the row.
    EXPECT_EQ(e.descricao(), Erros::RetornaDescricaoErro(ErroNumero::RegistroNaoEncontrado) + QLatin1Char('(')
                                 + QLatin1String(TypeParam::tabela) + QLatin1Char(')'));
    // With the flag set, the record must equal a newly built one: the key and the values set for
    // the query are gone as well.
    esperarIguais(leitor.ObVO(), typename TestFixture::VO());
}

// Without the flag the record keeps what the caller put in it.
TYPED_TEST(CadastrosGeraisTest, ConsultarSemLinhaSemRestaurarMantemAChave)
{
    typename TestFixture::BO leitor;
    leitor.setObBOSistema(&this->sistema);
    TypeParam::chave(leitor.ObVO(), 2);
    TypeParam::paraConsultar(leitor.ObVO());
    // A copy taken before the query, since the object's own record is what might change.
    const typename TestFixture::VO dado = leitor.ObVO();
    EXPECT_EQ(erroDe([&] { leitor.Consultar(false); }).numero(), ErroNumero::RegistroNaoEncontrado);
    esperarIguais(leitor.ObVO(), dado);
}

// A register without rules leaves the missing key to its data access.
TYPED_TEST(CadastrosGeraisTest, ChaveAusenteRecusada)
{
    // GTEST_SKIP leaves the test body at once, so nothing below runs for such a register, though
    // it is still compiled.
    if constexpr (requires { TypeParam::chaveZeroEhChave; })
        GTEST_SKIP() << "code 0 is a key";
    int32_t esperado = ErroNumero::Validacao;
    if constexpr (requires { TypeParam::semRegra; })
        esperado = ErroNumero::ChaveNaoInformada;
    const std::function<void()> membros[] = {[&] { this->bo.Consultar(); }, [&] { this->bo.Alterar(); },
                                             [&] { this->bo.Excluir(); }};
    for (const auto& membro : membros) {
        // Filled again for each operation, so one failure cannot affect the next. All fields but
        // the key have values, which leaves the key as the only reason for refusal.
        this->preencher(0, 1);
        EXPECT_EQ(erroDe(membro).numero(), esperado);
    }
    EXPECT_EQ(this->linhas(), 0);
    EXPECT_TRUE(this->eventos.isEmpty());
}

// Adds nothing to the base; it gives the test below the database and a suite name of its own.
class TpRecebimentoTest : public BancoDoNegocio {};

// The business object always reads by code, never by the payment and due kinds.
TEST_F(TpRecebimentoTest, ConsultarSemCodigoFalhaNaValidacaoMesmoComOsTipos)
{
    // With a row in the table, the error expected below cannot be put down to an empty register.
    executar(QStringLiteral("INSERT INTO TipoRecebimento (Cd_TipoRecebimento, Nm_TipoRecebimento, No_TipoPagamento, "
                            "No_TipoVencimento, Fl_DisNaVenda) VALUES (3, 'Dinheiro', 3, 1, 1)"));
    BOTpRecebimento bo;
    bo.setObBOSistema(&sistema);
    bo.ObVO().No_TipoPagamento = PagamentoDinheiro;
    bo.ObVO().No_TipoVencimento = VencimentoAVista;
    // Validation fails before any row is looked for, so the restore flag passed here has no
    // effect.
    EXPECT_EQ(erroDe([&] { bo.Consultar(true); }).numero(), ErroNumero::Validacao);
    EXPECT_EQ(bo.ObVO().Cd_TipoRecebimento, 0);
    EXPECT_EQ(bo.ObVO().No_TipoPagamento, PagamentoDinheiro) << "validation resets nothing";
}

// Checks that the company is truly part of a reminder's key, using the same code under two
// companies.
class LembreteTest : public BancoDoNegocio {
protected:
    // Company 2 goes in before the users because one of them belongs to it. Both companies get a
    // user 1, the one that version 1 of the reminder data names.
    void preparar() override
    {
        executar(QStringLiteral("INSERT INTO EmpresaUsuaria (Cd_PessoaUsuaria) VALUES (2)"));
        for (const int empresa : {1, 2})
            executar(
                QStringLiteral("INSERT INTO Usuario (Cd_PessoaUsuaria, Cd_Usuario, Nm_Usuario) VALUES (%1, 1, 'ANA')")
                    .arg(empresa));
        bo.setObBOSistema(&sistema);
    }

    void preencher(int32_t empresa, int32_t codigo, const QString& texto)
    {
        bo.ObVO().Default();
        // The data leaves the key unset, so company and code are set after it; the text is
        // replaced to tell reminders apart.
        RegistroLembrete::dados(bo.ObVO(), 1);
        bo.ObVO().Cd_PessoaUsuaria = empresa;
        bo.ObVO().Cd_Lembrete = codigo;
        bo.ObVO().Te_Lembrete = texto;
    }

    // Reads by plain SQL with both key parts, so a business object that ignored the company could
    // not hide its own mistake.
    QString texto(int32_t empresa, int32_t codigo)
    {
        return ler(QStringLiteral("SELECT Te_Lembrete AS v FROM Lembrete WHERE Cd_PessoaUsuaria = %1 AND "
                                  "Cd_Lembrete = %2")
                       .arg(empresa)
                       .arg(codigo))
            .paraString();
    }

    BOLembrete bo;
};

TEST_F(LembreteTest, MesmoCodigoEmDuasEmpresasSaoDoisLembretes)
{
    preencher(1, 5, QStringLiteral("da empresa 1"));
    bo.Incluir();
    preencher(2, 5, QStringLiteral("da empresa 2"));
    bo.Incluir();

    // Both rows have code 5; an update that looked at the code alone would change the text of
    // company 1 too.
    preencher(2, 5, QStringLiteral("alterado na 2"));
    bo.Alterar();
    EXPECT_EQ(texto(1, 5), QStringLiteral("da empresa 1"));
    EXPECT_EQ(texto(2, 5), QStringLiteral("alterado na 2"));

    // The object still holds company 2 and code 5 from the update, so just that row may go.
    bo.Excluir();
    EXPECT_EQ(texto(1, 5), QStringLiteral("da empresa 1"));
    EXPECT_EQ(ler(QStringLiteral("SELECT COUNT(*) AS v FROM Lembrete")).paraLong(), 1);
}

// New reminders take no code from the table: one inserted without its code
// is refused by the database and nothing is stored.
TEST_F(LembreteTest, IncluirSemCodigoRecusadoPeloBanco)
{
    preencher(1, 0, QStringLiteral("sem código"));
    // Validation accepts the missing code on insert, which shows that the refusal below comes from
    // the table.
    EXPECT_TRUE(bo.Validar(Tp_EdicaoInclusao));
    const Erro e = erroDe([&] { bo.Incluir(); });
    EXPECT_EQ(e.numero(), ErroNumero::ViolacaoIntegridade);
    // The source lists the routines the error went through, innermost first. Only the end is
    // compared, so what comes before the data access is left open.
    EXPECT_TRUE(e.fonte().endsWith(QLatin1String(" -> DALLembrete.Incluir -> BOLembrete.Incluir")))
        << e.fonte().toStdString();
    EXPECT_EQ(ler(QStringLiteral("SELECT COUNT(*) AS v FROM Lembrete")).paraLong(), 0);
}

}  // namespace
