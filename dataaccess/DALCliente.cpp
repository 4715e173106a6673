#include "DALCliente.h"

#include "ConexaoAberta.h"
#include "DALModulo.h"
#include "DialetoSql.h"
#include "Data.h"
#include "Erro.h"
#include "PrecoCondicaoEspecial.h"
#include "ReescritaDeSaldos.h"
#include "Recordset.h"
#include "Relogio.h"
#include "VOEmpresaUsuaria.h"
#include "VOSistema.h"

#include <QStringList>
#include <utility>

namespace {
QDateTime hoje()
{
    return Data::civil(Relogio::atual().agora().date(), QTime(0, 0));
}
}  // namespace

DALCliente::DALCliente() : DAL("DALCliente", "Cliente", {{{"Cd_PessoaUsuaria", "Cd_Cliente"}}}, {"Cd_Cliente"}) {}

VOCliente& DALCliente::Consultar(bool Ic_CalcularAcumulo, bool Ic_RestaurarDefaulSeNaoEcontrarRegistro)
{
    return protegido("Consultar", [&]() -> VOCliente& {
        protegido("ConsultarPessoa", [&] { lerPessoa(Ic_RestaurarDefaulSeNaoEcontrarRegistro); });
        const VOEmpresaUsuaria* empresa = ObVOSistema().ObVOEmpresaUsuaria();
        if (!empresa)
            throw Erro(ErroNumero::ObjetoNaoDefinido,
                       QStringLiteral("Variável de objeto ou variável do bloco With não definida: ObVOEmpresaUsuaria"));
        ObVO().Cd_PessoaUsuaria = empresa->Cd_PessoaUsuaria();
        return ConsultarCliente(Ic_CalcularAcumulo, Ic_RestaurarDefaulSeNaoEcontrarRegistro);
    });
}

VOCliente& DALCliente::Consultar(bool Ic_RestaurarDefaulSeNaoEcontrarRegistro)
{
    return Consultar(true, Ic_RestaurarDefaulSeNaoEcontrarRegistro);
}

VOCliente& DALCliente::ConsultarPessoa(bool Ic_RestaurarDefaulSeNaoEcontrarRegistro)
{
    return protegido("ConsultarPessoa", [&]() -> VOCliente& {
        lerPessoa(Ic_RestaurarDefaulSeNaoEcontrarRegistro);
        lerCidadesDosEnderecos({{"Cd_Logradouro", "Cd_Bairro", "Cd_UF", "Cd_Cidade"},
                                {"Cd_LogradouroCob", "Cd_BairroCob", "Cd_UFCob", "Cd_CidadeCob"}});
        return ObVO();
    });
}

void DALCliente::lerPessoa(bool Ic_RestaurarDefaulSeNaoEcontrarRegistro)
{
    VOCliente& vo = ObVO();
    const auto recusarConsulta = [&](int32_t numero, const QString& descricao) {
        if (Ic_RestaurarDefaulSeNaoEcontrarRegistro)
            vo.Default();
        recusar(numero, "ConsultarPessoa", descricao);
    };
    if (vo.Cd_PessoaUsuaria == 0 || (vo.Cd_Pessoa() == 0 && vo.Cd_CgcCpf.isEmpty()))
        recusarConsulta(ErroNumero::ChaveNaoInformada, {});
    const QString coluna = vo.Cd_Pessoa() != 0 ? QStringLiteral("Cd_Pessoa") : QStringLiteral("Cd_CgcCpf");
    db::Recordset rs = abrirPelaChave(QStringLiteral("Pessoa"), {coluna});
    if (rs.Eof())
        recusarConsulta(ErroNumero::RegistroNaoEncontrado, descricaoSemRegistroAoConsultar());
    vo.Default();
    DALModulo::TransferirDadosDeBdParaVO(rs, vo);
}

VOCliente& DALCliente::ConsultarCliente(bool Ic_CalcularAcumulo, bool Ic_RestaurarDefaulSeNaoEcontrarRegistro)
{
    return protegido("ConsultarCliente", [&]() -> VOCliente& {
        m_calculadoAcumulo = false;
        VOCliente& vo = ObVO();
        const auto recusarConsulta = [&](int32_t numero, const QString& descricao) {
            if (Ic_RestaurarDefaulSeNaoEcontrarRegistro)
                vo.Default();
            recusar(numero, "ConsultarCliente", descricao);
        };
        if (vo.Cd_PessoaUsuaria == 0 || vo.Cd_Cliente() == 0)
            recusarConsulta(ErroNumero::ChaveNaoInformada, {});
        db::Recordset rs = abrirPelaChave(tabela(), {"Cd_PessoaUsuaria", "Cd_Cliente"});
        if (rs.Eof()) {
            if (Ic_CalcularAcumulo)
                VerificarAcumulos();
            recusarConsulta(ErroNumero::RegistroNaoEncontrado, descricaoSemRegistroAoConsultar());
        }
        DALModulo::TransferirDadosDeBdParaVO(rs, vo);
        rs.Close();
        if (Ic_CalcularAcumulo)
            VerificarAcumulos();
        return vo;
    });
}

void DALCliente::Salvar()
{
    protegido("Salvar", [&] { SalvarCliente(); });
}

void DALCliente::SalvarCliente()
{
    numaUnidade("SalvarCliente", [&] {
        try {
            Alterar(true);
        } catch (const Erro& e) {
            if (e.numero() != ErroNumero::ChaveNaoInformada && e.numero() != ErroNumero::RegistroNaoEncontrado)
                throw;
            Incluir();
        }
    });
}

void DALCliente::VerificarAcumulos()
{
    protegido("VerificarAcumulos", [&] {
        AcumulosChequeEmitente();
        AcumulosChequeTerceiro();
        AcumulosAFaturar();
        AcumulosFaturados();
        m_calculadoAcumulo = true;
    });
}

void DALCliente::AcumulosChequeEmitente()
{
    protegido("AcumulosChequeEmitente",
              [&] { ObVO().Vl_AcumuloChequeEmitente = chequesEmCompensacao("Cd_CgcCpf0"); });
}

void DALCliente::AcumulosChequeTerceiro()
{
    protegido("AcumulosChequeTerceiro",
              [&] { ObVO().Vl_AcumuloChequeTerceiro = chequesEmCompensacao("Cd_CgcCpf1"); });
}

// A person's cheques count in every user company.
Currency DALCliente::chequesEmCompensacao(const char* colunaDoDocumento)
{
    const QString& documento = ObVO().Cd_CgcCpf;
    if (documento.isEmpty())
        return {};
    return soma(QStringLiteral("SELECT SUM(R.Vl_Recebimento) AS Soma\r"
                               "FROM   Recebimento R\r"
                               "       INNER JOIN TipoRecebimento T\r"
                               "          ON R.Cd_TipoRecebimento = T.Cd_TipoRecebimento\r"
                               "WHERE  R.%1 = ?\r"
                               "  AND  R.Dt_Recebimento >= ?\r"
                               "  AND  T.Fl_eCheque <> 0")
                    .arg(QLatin1String(colunaDoDocumento)),
                {documento, hoje().addDays(-5)});
}

void DALCliente::AcumulosAFaturar()
{
    protegido("AcumulosAFaturar", [&] {
        VOCliente& vo = ObVO();
        vo.Vl_AcumuloAFaturar = vo.Cd_Cliente() == 0
                                    ? Currency()
                                    : soma(QStringLiteral("SELECT SUM(Vl_TotalLiquido) AS Soma\r"
                                                          "FROM   CupomFiscal\r"
                                                          "WHERE  Cd_PessoaUsuaria = ?\r"
                                                          "  AND  Cd_Cliente = ?\r"
                                                          "  AND  Fl_Fechada = 'N'\r"
                                                          "  AND  Tp_Venda BETWEEN 10 AND 19"),
                                           {vo.Cd_PessoaUsuaria, vo.Cd_Cliente()});
    });
}

void DALCliente::AcumulosFaturados()
{
    protegido("AcumulosFaturados", [&] {
        VOCliente& vo = ObVO();
        vo.Vl_AcumuloFaturado = soma(QStringLiteral("SELECT SUM(Vl_Saldo) AS Soma\r"
                                                    "FROM   ContaAReceber\r"
                                                    "WHERE  Cd_PessoaUsuaria = ?\r"
                                                    "  AND  Cd_Pessoa = ?\r"
                                                    "  AND  No_SituacaoPagamento = 1"),
                                     {vo.Cd_PessoaUsuaria, vo.Cd_Pessoa()});
    });
}

Currency DALCliente::ValorDasContasVencida()
{
    return protegido("ValorDasContasVencida", [&] {
        const VOCliente& vo = ObVO();
        return soma(QStringLiteral("SELECT SUM(Vl_Saldo) AS Soma\r"
                                   "FROM   ContaAReceber\r"
                                   "WHERE  Cd_PessoaUsuaria = ?\r"
                                   "  AND  Cd_Pessoa = ?\r"
                                   "  AND  No_SituacaoPagamento = 1\r"
                                   "  AND  Dt_VencPro < ?"),
                    {vo.Cd_PessoaUsuaria, vo.Cd_Pessoa(), hoje()});
    });
}

Currency DALCliente::soma(const QString& sql, const QList<Variant>& valores)
{
    db::Recordset rs = abrir(sql, valores);
    const Variant valor = rs.Eof() ? Variant::null() : rs.valor(QStringLiteral("Soma"));
    rs.Close();
    return valor.ehNull() ? Currency() : valor.paraCurrency();
}

bool DALCliente::CnpjOuCpfCadastradoComoCliente()
{
    return cnpjOuCpfCadastradoNoPapel("CnpjOuCpfCadastradoComoCliente");
}

db::Recordset DALCliente::rsEmpenhoPendente()
{
    return abrirDesligada("rsEmpenhoPendente", QStringLiteral("SELECT *\r"
                                                              "FROM   Empenho\r"
                                                              "WHERE  Cd_Cliente = %1\r"
                                                              "  AND  No_Situacao = 1")
                                                   .arg(ObVO().Cd_Cliente()));
}

Currency DALCliente::ConsultarQtEmpenhoPendenteProduto(int32_t Cd_Produto, const QString& Id_Empenho)
{
    return protegido("ConsultarQtEmpenhoPendenteProduto", [&] {
        const VOCliente& vo = ObVO();
        return soma(QStringLiteral("SELECT SUM(I.Qt_Unidade) AS Soma\r"
                                   "FROM   ItemEmpenho I\r"
                                   "       INNER JOIN Empenho E\r"
                                   "          ON  I.Cd_PessoaUsuaria = E.Cd_PessoaUsuaria\r"
                                   "          AND I.Cd_Cliente = E.Cd_Cliente\r"
                                   "          AND I.Id_Empenho = E.Id_Empenho\r"
                                   "WHERE  I.Cd_PessoaUsuaria = ?\r"
                                   "  AND  I.Cd_Cliente = ?\r"
                                   "  AND  I.Id_Empenho = ?\r"
                                   "  AND  I.Cd_Produto = ?\r"
                                   "  AND  E.No_Situacao = 1"),
                    {vo.Cd_PessoaUsuaria, vo.Cd_Cliente(), Id_Empenho, Cd_Produto});
    });
}

Currency DALCliente::ConsultarQtVendaPendenteProduto(int32_t Cd_Produto, const QString& Id_Empenho)
{
    return protegido("ConsultarQtVendaPendenteProduto", [&] {
        const VOCliente& vo = ObVO();
        return soma(QStringLiteral("SELECT SUM(I.Qt_Unidade) AS Soma\r"
                                   "FROM   ItemCupomFiscal I\r"
                                   "       INNER JOIN CupomFiscal C\r"
                                   "          ON  I.Cd_PessoaUsuaria = C.Cd_PessoaUsuaria\r"
                                   "          AND I.No_Impressora = C.No_Impressora\r"
                                   "          AND I.No_CupomFiscal = C.No_CupomFiscal\r"
                                   "          AND I.Dt_Emissao = C.Dt_Emissao\r"
                                   "WHERE  C.Cd_PessoaUsuaria = ?\r"
                                   "  AND  C.Cd_Cliente = ?\r"
                                   "  AND  C.Tp_Venda BETWEEN 10 AND 19\r"
                                   "  AND  C.Fl_Fechada IN ('N', '-')\r"
                                   "  AND  COALESCE(C.Cd_ContaAReceber, 0) = 0\r"
                                   "  AND  C.Id_Empenho = ?\r"
                                   "  AND  I.Cd_Produto = ?"),
                    {vo.Cd_PessoaUsuaria, vo.Cd_Cliente(), Id_Empenho, Cd_Produto});
    });
}

bool DALCliente::AlterarEmpenhosParaConcluido()
{
    try {
        executar(QStringLiteral("UPDATE Empenho\r"
                                "SET    No_Situacao = 2\r"
                                "WHERE  Cd_PessoaUsuaria = %1\r"
                                "  AND  Cd_Cliente = %2\r"
                                "  AND  No_Situacao = 1")
                     .arg(ObVOEmpresaUsuaria().Cd_PessoaUsuaria())
                     .arg(ObVO().Cd_Cliente()));
        return true;
    } catch (...) {
        return false;
    }
}

bool DALCliente::concederPrazo(const QDateTime& Dt_Prazo)
{
    return protegido("concederPrazo", [&] {
        if (Dt_Prazo.date() < hoje().date())
            recusar(ErroNumero::RegraDeNegocio, "concederPrazo",
                    QString::fromUtf8("Não é permitido informar uma data passada."));
        const QString prazo = DialetoSql::date(Dt_Prazo);
        executar(QStringLiteral("UPDATE ContaAReceber\r"
                                "SET    Dt_BloqueioCredito = %1\r"
                                "WHERE  Cd_Pessoa = %2\r"
                                "  AND  Dt_BloqueioCredito > %3\r"
                                "  AND  Dt_BloqueioCredito < %1")
                     .arg(prazo)
                     .arg(ObVO().Cd_Cliente())
                     .arg(DialetoSql::date(Data::zero())));
        return true;
    });
}

namespace {

// Saldo + Saldo x (Tx_Mora / 100 / 30) x dias, worked out exactly and
// rounded to the cent, a half to the even cent.
Currency comJuros(Currency saldo, Currency taxa, int64_t dias)
{
    // In ten-thousandths: saldo + saldo * taxa * dias / (10000 * 100 * 30).
    constexpr __int128 divisor = static_cast<__int128>(Currency::Escala) * 3000;
    const __int128 numerador =
        static_cast<__int128>(saldo.unidades()) * (divisor + static_cast<__int128>(taxa.unidades()) * dias);
    const __int128 porCentavo = divisor * (Currency::Escala / 100);
    __int128 centavos = numerador / porCentavo;
    __int128 resto = numerador % porCentavo;
    if (resto < 0) {
        resto += porCentavo;
        --centavos;
    }
    if (2 * resto > porCentavo || (2 * resto == porCentavo && centavos % 2 != 0))
        ++centavos;
    return Currency::deUnidades(static_cast<int64_t>(centavos) * (Currency::Escala / 100));
}

QDate diaDe(const Variant& data)
{
    return data.ehNull() ? Data::zero().date() : data.paraData().date();
}

// A receivable's key, days overdue, value with interest and guarantor's
// mark as of `dia`, as the row is written.
QStringList debitoDaLinha(const db::Recordset& rs, const QDate& dia, int32_t diasSemJuros, int32_t cliente)
{
    const int64_t n = diaDe(rs.valor(QStringLiteral("Dt_VencPro"))).daysTo(dia);
    const Variant livres = rs.valor(QStringLiteral("Fl_LiberarXdiasJuros"));
    const int64_t k = !livres.ehNull() && livres.paraBoolean() ? n - diasSemJuros : n;
    const Currency saldo = rs.valor(QStringLiteral("Vl_Saldo")).paraCurrency();
    const Variant taxa = rs.valor(QStringLiteral("Tx_Mora"));
    const Currency valor = k <= 0 ? saldo : comJuros(saldo, taxa.ehNull() ? Currency() : taxa.paraCurrency(), k);
    const Variant avalista = rs.valor(QStringLiteral("Cd_PessoaAvalista"));
    const bool ehAvalista = !avalista.ehNull() && avalista.paraLong() != 0 && avalista.paraLong() == cliente;
    return {QString::number(rs.valor(QStringLiteral("Cd_PessoaUsuaria")).paraLong()),
            QString::number(rs.valor(QStringLiteral("Cd_ContaAReceber")).paraLong()), QString::number(n),
            DALModulo::MoneyToSql(valor, 2), DialetoSql::boolean(ehAvalista)};
}

}  // namespace

bool DALCliente::atualizarDebito(const QDateTime& Dt_Atualizacao, int32_t Qt_DiasSemCobrarJuros)
{
    return protegido("atualizarDebito", [&] {
        const int32_t cliente = ObVO().Cd_Cliente();
        db::Recordset rs = abrir(QStringLiteral("SELECT Cd_PessoaUsuaria, Cd_ContaAReceber, Dt_VencPro, Vl_Saldo,\r"
                                                "       Fl_LiberarXdiasJuros, Tx_Mora, Cd_PessoaAvalista\r"
                                                "FROM   ContaAReceber\r"
                                                "WHERE  Vl_Saldo > 0\r"
                                                "  AND  (Cd_Pessoa = %1 OR Cd_PessoaAvalista = %1)")
                                     .arg(cliente));
        ReescritaDeSaldos escrita(ObVOSistema(), QStringLiteral("ContaAReceber"),
                                  {QStringLiteral("Cd_PessoaUsuaria"), QStringLiteral("Cd_ContaAReceber")},
                                  {QStringLiteral("Qt_DiasAtraso"), QStringLiteral("Vl_ComJuros"), QStringLiteral("Ic_Avalista")});
        for (; !rs.Eof(); rs.MoveNext())
            escrita.reescreverLinha(debitoDaLinha(rs, Dt_Atualizacao.date(), Qt_DiasSemCobrarJuros, cliente));
        escrita.enviar();
        rs.Close();
        return true;
    });
}

bool DALCliente::AtualizarPrecoCondicaoEspecial()
{
    static const char* const membro = "AtualizarPrecoCondicaoEspecial";
    return protegido(membro, [&] {
        const QString rotulo = QStringLiteral("DALCliente.") + QLatin1String(membro);
        ConexaoAberta conexao(ObVOSistema(), rotulo);
        PrecoCondicaoEspecial::atualizar(ObVOSistema(), rotulo,
                                         QStringLiteral("CondEspecialPreco.Cd_PessoaUsuaria = %1"
                                                        " AND CondEspecialPreco.Cd_Cliente = %2")
                                             .arg(ObVO().Cd_PessoaUsuaria)
                                             .arg(ObVO().Cd_Cliente()));
        conexao.fechar();
        return true;
    });
}
