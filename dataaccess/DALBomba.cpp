/*
 * Loads, saves and queries nozzles and their dispensings. Consultar and Incluir snapshot the
 * record in m_lido through lembrar; Alterar finds the row, asks mudou column by column whether to
 * write it, then refreshes the snapshot of what it wrote. Salvar tries Alterar and falls back to
 * Incluir. The dispensing queries filter through doBico, so the record must hold the nozzle's
 * address, and the company too, before their SQL is built.
 */
#include "DALBomba.h"

#include "Command.h"
#include "ConexaoAberta.h"
#include "Connection.h"
#include "DALModulo.h"
#include "DialetoSql.h"
#include "Data.h"
#include "Erro.h"
#include "PontoDeParada.h"
#include "Recordset.h"
#include "VOEmpresaUsuaria.h"
#include "VOSistema.h"

namespace {

// Written by every update.
const QStringList ColunasSempre{
    "De_EnderecoLogicoBico", "De_Status", "Cd_Produto", "Cd_SisTubulacao", "Cd_AltPreco", "Tx_Acrescimo",
    "Vl_Acrescimo", "Tx_Desconto", "Vl_Desconto", "Qt_AbaMed", "Qt_Emitir", "Qt_Diferenca", "No_EncerranteInicial",
    "No_UltEncerrante", "No_UltEncerranteAutomacao", "Hr_UltimaConferenciaEncerrante",
    "Qt_DiferencaEncerranteMecanico", "No_UltimoSequencialAutomacaoConferido", "Nm_ComputadorBaixaAutomatica",
    "No_TipoControleResponsabilidade", "Ic_PermitirDigitacaoAbastecimento", "Qt_LitrosReinicioAutomacao",
    "Qt_ReinicioAutomacao", "Fl_AlterarPrecoAutomacao", "Fl_BloquearBico"};
// What other stations ask of the manager; Null is no request.
const QStringList ColunasDePedido{"Fl_AlterarPrecoAutomacao", "Fl_BloquearBico", "Fl_AutorizarAbastecimento"};
// The release of the next dispensing.
// The cheque's CMC7 goes with them: the manager, another process, copies it
// from the row into the dispensing.
const QStringList ColunasLiberacao{"Cd_Caixa",         "Cd_Veiculo",        "No_TipoPagamento",
                                   "No_TipoVencimento", "Ic_BaixaAutomatica", "Vl_Abastecimento",
                                   "Tx_DescontoAbastecimento", "Fl_AutorizarAbastecimento", "No_Hodometro",
                                   "Cd_Cmc7"};

// The snapshot, the comparison in mudou and the write in Alterar all take their values from here,
// so a blank vehicle or cheque code has one form in all three.
Variant valorDaColuna(const VOBomba& vo, const QString& coluna)
{
    if (coluna == QLatin1String("Cd_Veiculo") && vo.Cd_Veiculo.trimmed().isEmpty())
        return Variant::null();
    if (coluna == QLatin1String("Cd_Cmc7") && vo.Cd_Cmc7.isEmpty())
        return Variant::null();
    return vo.obter(coluna);
}

}  // namespace

DALBomba::DALBomba()
    : DAL("DALBomba", "Bomba",
          {{{"Cd_PessoaUsuaria", "Cd_Bomba"}},
           {{"Cd_PessoaUsuaria", "De_EnderecoLogicoBico"}, UsoConsultar | UsoAlterar}})
{
}

// Copies from the record, not from the row, so it is right only once the two agree: after a read,
// an insert or a successful write.
void DALBomba::lembrar(const QStringList& colunas)
{
    const VOBomba& vo = ObVO();
    // Values kept for another nozzle must not be compared with this one. If the snapshot holds
    // nozzle 3 and the record is nozzle 4, it is emptied first, and columns left out of this call
    // count as changed until they are remembered.
    if (m_lido.empresa != vo.Cd_PessoaUsuaria || m_lido.bomba != vo.Cd_Bomba)
        m_lido = {vo.Cd_PessoaUsuaria, vo.Cd_Bomba, {}};
    for (const QString& coluna : colunas)
        m_lido.valores.insert(coluna, valorDaColuna(vo, coluna));
}

bool DALBomba::mudou(const QString& coluna, db::Recordset& rs) const
{
    const bool mesmaLinha = rs.valor(QStringLiteral("Cd_PessoaUsuaria")).paraLong() == m_lido.empresa
                            && rs.valor(QStringLiteral("Cd_Bomba")).paraLong() == m_lido.bomba;
    const Variant valor = valorDaColuna(ObVO(), coluna);
    // A Null cell read back as the record's default still has to be written,
    // but never a request's: another station may have set it since the read.
    if (rs.valor(coluna).ehNull() && !valor.ehNull() && !ColunasDePedido.contains(coluna))
        return true;
    const auto lido = m_lido.valores.constFind(coluna);
    // With 1500 read into No_UltEncerrante and still 1500 in the record, a 1520 stored meanwhile
    // by another program stays; once the record holds 1530, the column is written. Another row or
    // an unremembered column has nothing to compare with, so it is written too.
    return !mesmaLinha || lido == m_lido.valores.cend() || !(*lido == valor);
}

VOBomba& DALBomba::Consultar(bool Ic_RestaurarDefaulSeNaoEcontrarRegistro)
{
    VOBomba& vo = DAL::Consultar(Ic_RestaurarDefaulSeNaoEcontrarRegistro);
    m_lido = {};
    lembrar(ColunasSempre + ColunasLiberacao);
    return vo;
}

void DALBomba::Alterar(bool Ic_Salvando)
{
    Alterar(Ic_Salvando, false, false);
}

void DALBomba::Alterar(bool Ic_Salvando, bool Ic_GravarResponsabilidades, bool Ic_GravarLiberacaoBomba)
{
    protegido("Alterar", [&] {
        db::Recordset rs = linhaParaAlterar(Ic_Salvando, descricaoSemRegistroAoConsultar());
        // Columns left out here are not even compared, so a plain update leaves the row's release
        // alone although the record's copy differs.
        const QStringList colunas =
            Ic_GravarResponsabilidades || Ic_GravarLiberacaoBomba ? ColunasSempre + ColunasLiberacao : ColunasSempre;
        QStringList gravadas;
        for (const QString& coluna : colunas) {
            if (!mudou(coluna, rs))
                continue;
            rs.Fields(coluna).setValue(valorDaColuna(ObVO(), coluna));
            gravadas << coluna;
        }
        PontoDeParada::aqui(pontoAntesDaGravacao);
        rs.Update();
        rs.Close();
        // Comes after Update: if that raises, the snapshot keeps the old values and a retry still
        // finds the columns changed.
        lembrar(gravadas);
    });
}

void DALBomba::Incluir()
{
    DAL::Incluir();
    m_lido = {};
    lembrar(ColunasSempre + ColunasLiberacao);
}

void DALBomba::Salvar(bool Ic_GravarResponsabilidades)
{
    protegido("Salvar", [&] {
        try {
            Alterar(true, Ic_GravarResponsabilidades, false);
        } catch (const Erro& e) {
            // Only a missing key or row means there is nothing to update; other errors go on to
            // the caller instead of turning into an insert.
            if (e.numero() != ErroNumero::ChaveNaoInformada && e.numero() != ErroNumero::RegistroNaoEncontrado)
                throw;
            Incluir();
        }
    });
}

void DALBomba::GravarUltEncerrante()
{
    protegido("GravarUltEncerrante", [&] {
        const VOBomba& vo = ObVO();
        int gravadas = 0;
        // Seventeen significant digits let a double read back unchanged: 0.1 goes out as
        // 0.10000000000000001. QString::number writes a decimal point whatever the locale, as SQL
        // needs.
        ObVOSistema().ConnectionDb().Execute(
            QStringLiteral("UPDATE Bomba SET No_UltEncerrante = %1 WHERE Cd_PessoaUsuaria = %2 AND Cd_Bomba = %3")
                .arg(QString::number(vo.No_UltEncerrante, 'g', 17))
                .arg(vo.Cd_PessoaUsuaria)
                .arg(vo.Cd_Bomba),
            gravadas);
        if (gravadas == 0)
            recusarAlteracao(false, ErroNumero::RegistroNaoEncontrado, descricaoSemRegistroAoConsultar(),
                             "GravarUltEncerrante");
        // Without this the next Alterar would take the totaliser for an unsaved change and write
        // it again, over a newer one another program may have stored.
        lembrar({QStringLiteral("No_UltEncerrante")});
    });
}

QString DALBomba::doBico(const QString& alias) const
{
    // The alias brings its own dot, as in "A.", and fills both %1 places.
    return QStringLiteral("%1Cd_PessoaUsuaria = %2 AND %1De_EnderecoLogicoBico = %3")
        .arg(alias)
        .arg(ObVO().Cd_PessoaUsuaria)
        .arg(dialeto().text(ObVO().De_EnderecoLogicoBico()));
}

QDateTime DALBomba::DataUltimoAbastecimento()
{
    return protegido("DataUltimoAbastecimento", [&] {
        if (ObVO().De_EnderecoLogicoBico().isEmpty())
            recusar(ErroNumero::ChaveNaoInformada, "DataUltimoAbastecimento");
        db::Recordset rs =
            abrir(QStringLiteral("SELECT MAX(Dt_Termino) AS MaxDeDt_Termino FROM Abastecimento WHERE ") + doBico());
        // MAX gives one row even when no dispensing matches, with a Null in it, so the test is for
        // Null and not for the end of the set.
        const Variant ultimo = rs.valor(QStringLiteral("MaxDeDt_Termino"));
        return ultimo.ehNull() ? Data::zero() : ultimo.paraData();
    });
}

db::Recordset DALBomba::Rs_AbastecimentosPendentes()
{
    return protegido("Rs_AbastecimentosPendentes", [&] {
        // doBico needs the address, so the read by number has to come before the SQL is built; it
        // also renews the snapshot.
        if (ObVO().De_EnderecoLogicoBico().isEmpty())
            Consultar(false);
        return abrir(QStringLiteral("SELECT A.*, P.Nm_Pessoa FROM Abastecimento A"
                                    " LEFT JOIN Caixa B ON A.Cd_Caixa = B.Cd_Caixa"
                                    " LEFT JOIN Funcionario C ON B.Cd_Funcionario = C.Cd_Funcionario"
                                    " LEFT JOIN Pessoa P ON C.Cd_Funcionario = P.Cd_Pessoa"
                                    " WHERE %1 AND A.Ic_Baixado = 0 ORDER BY A.Vl_Total, A.Dt_Termino")
                         .arg(doBico(QStringLiteral("A."))));
    });
}

db::Recordset DALBomba::Rs_AbastecimentosNaoConferido()
{
    return protegido("Rs_AbastecimentosNaoConferido", [&] {
        // The last confirmed code itself is included: with 500 confirmed, 500 and 501 both qualify
        // if they ended after the closing. Passing the three texts in one arg call keeps a percent
        // sign in the address from being read as a place marker.
        return abrirDesligada(QStringLiteral("SELECT * FROM Abastecimento WHERE %1 AND Cd_Abastecimento >= %2"
                                             " AND Dt_Termino > %3 ORDER BY Dt_Termino, No_Contador")
                                  .arg(doBico(), QString::number(ObVO().No_UltimoSequencialAutomacaoConferido),
                                       DialetoSql::date(ObVOEmpresaUsuaria().Dt_UltimoFechamento)));
    });
}

double DALBomba::EncerranteAnteriorAoDia(const QDateTime& Dt_Verificacao)
{
    return protegido("EncerranteAnteriorAoDia", [&] {
        // The fragment opens with AND because encerrante appends it straight after the nozzle's
        // condition. The counter decides between dispensings that ended at the same moment.
        return encerrante(QStringLiteral(" AND Dt_Termino < %1").arg(DialetoSql::date(Dt_Verificacao)),
                          QStringLiteral("Dt_Termino DESC, No_Contador DESC"));
    });
}

db::Recordset DALBomba::Rs_AbastecimentoNaoVerificado(const QDateTime& Dt_Verificacao)
{
    return protegido("Rs_AbastecimentoNaoVerificado", [&] {
        return abrirDesligada(QStringLiteral("SELECT * FROM Abastecimento WHERE %1 AND Dt_Termino BETWEEN %2 AND %3"
                                             " ORDER BY Dt_Termino, No_Contador, Cd_Abastecimento")
                                  .arg(doBico(), DialetoSql::date(Dt_Verificacao), DialetoSql::endOfDay(Dt_Verificacao)));
    });
}

double DALBomba::UltimoEncerranteEletronico()
{
    return protegido("UltimoEncerranteEletronico", [&] {
        ConexaoAberta conexao(ObVOSistema(), QStringLiteral("DALBomba.UltimoEncerranteEletronico"));
        // doBico reads the company from the record, so it is set before the query; the change
        // stays in the record after the call.
        ObVO().Cd_PessoaUsuaria = ObVOEmpresaUsuaria().Cd_PessoaUsuaria();
        const double ultimo =
            encerrante({}, QStringLiteral("Dt_Termino DESC, No_Contador DESC, Cd_Abastecimento DESC"));
        conexao.fechar();
        return ultimo;
    });
}

db::Recordset DALBomba::Rs_UltimoAbastecimentoPerdido()
{
    return protegido("Rs_UltimoAbastecimentoPerdido", [&] {
        ObVO().Cd_PessoaUsuaria = ObVOEmpresaUsuaria().Cd_PessoaUsuaria();
        // The latest dispensing is picked first and its origin tested outside. If 10 is lost and
        // the later 11 is not, the inner query yields 11 and the result is empty; with the origin
        // tested inside, 10 would come back.
        return abrirDesligada(
            QStringLiteral("SELECT * FROM (SELECT Cd_Abastecimento, Tp_OrigemRegistro, Ic_Baixado, Qt_Litros, Vl_Preco,"
                           " No_EncerranteFechamento"
                           " FROM Abastecimento WHERE %1"
                           " ORDER BY Dt_Termino DESC, No_Contador DESC, Cd_Abastecimento DESC %2) U"
                           " WHERE Tp_OrigemRegistro = %3")
                .arg(doBico(), DialetoSql::limit(1))
                .arg(static_cast<int>(Tp_OrigemRegistroPerdido)));
    });
}

bool DALBomba::AcertarAbastecimentoPerdido(int32_t Cd_Abastecimento, double Qt_Litros, double Qt_LitrosAutomacao,
                                           const Currency& Vl_Total, double No_EncerranteFechamento)
{
    return protegido("AcertarAbastecimentoPerdido", [&] {
        int gravadas = 0;
        // Origin and pending flag are tested in the statement that writes, so a dispensing settled
        // meanwhile is left alone; no row matches then and the result is false, not an error.
        ObVOSistema().ConnectionDb().Execute(
            QStringLiteral("UPDATE Abastecimento SET Qt_Litros = %1, Qt_LitrosAutomacao = %2, Vl_Total = %3,"
                           " No_EncerranteFechamento = %4 WHERE Cd_PessoaUsuaria = %5 AND Cd_Abastecimento = %6"
                           " AND Tp_OrigemRegistro = %7 AND Ic_Baixado = 0")
                .arg(DALModulo::DoubleToSql(Qt_Litros, 8), DALModulo::DoubleToSql(Qt_LitrosAutomacao, 3),
                     DALModulo::MoneyToSql(Vl_Total, 2), DALModulo::DoubleToSql(No_EncerranteFechamento, 2))
                .arg(ObVOEmpresaUsuaria().Cd_PessoaUsuaria())
                .arg(Cd_Abastecimento)
                .arg(static_cast<int>(Tp_OrigemRegistroPerdido)),
            gravadas);
        return gravadas > 0;
    });
}

db::Recordset DALBomba::Rs_BicosDaEmpresa()
{
    return abrirDesligada("Rs_BicosDaEmpresa",
                          QStringLiteral("SELECT Cd_Bomba FROM Bomba WHERE Cd_PessoaUsuaria = %1 ORDER BY Cd_Bomba")
                              .arg(ObVOEmpresaUsuaria().Cd_PessoaUsuaria()));
}

void DALBomba::GravarStatus(const QList<std::pair<QString, QString>>& enderecosELetras)
{
    protegido("GravarStatus", [&] {
        // In SQL a comparison with NULL is not true, so a row without a status needs the IS NULL
        // test to get its first letter. An address without a row changes nothing and raises
        // nothing.
        db::Command comando(&ObVOSistema().ConnectionDb(),
                            QStringLiteral("UPDATE Bomba SET De_Status = ? WHERE Cd_PessoaUsuaria = ?"
                                           " AND De_EnderecoLogicoBico = ? AND (De_Status IS NULL OR De_Status <> ?)"));
        const Variant empresa(ObVOEmpresaUsuaria().Cd_PessoaUsuaria());
        for (const auto& [endereco, letra] : enderecosELetras)
            comando.Execute({Variant(letra), empresa, Variant(endereco), Variant(letra)});
    });
}

bool DALBomba::ReservarLiberacao()
{
    return protegido("ReservarLiberacao", [&] {
        int reservadas = 0;
        ObVOSistema().ConnectionDb().Execute(
            QStringLiteral("UPDATE Bomba SET Fl_AutorizarAbastecimento = 1 WHERE Cd_PessoaUsuaria = %1"
                           " AND Cd_Bomba = %2 AND COALESCE(Fl_AutorizarAbastecimento, 0) = 0")
                .arg(ObVO().Cd_PessoaUsuaria)
                .arg(ObVO().Cd_Bomba),
            reservadas);
        // No row changed means either a pending request or no such nozzle. The read tells them
        // apart: it raises for a missing row, and otherwise false is returned.
        if (reservadas == 0)
            Consultar(false);
        return reservadas > 0;
    });
}

// A dispensing without a closing totaliser fails the conversion, as a
// reading the caller cannot judge against.
double DALBomba::encerrante(const QString& condicao, const QString& ordem) const
{
    // The condition is empty or starts with AND; the order must put the wanted dispensing first,
    // since the limit keeps one row.
    db::Recordset rs = abrirDesligada(QStringLiteral("SELECT No_EncerranteFechamento FROM Abastecimento"
                                                     " WHERE %1%2 ORDER BY %3 %4")
                                          .arg(doBico(), condicao, ordem, DialetoSql::limit(1)));
    // A nozzle without dispensings gives the same 0 as a stored reading of 0, so callers cannot
    // tell the two apart.
    if (rs.Eof())
        return 0.0;
    const Variant valor = rs.valor(QStringLiteral("No_EncerranteFechamento"));
    if (valor.ehNull())
        throw Erro::doRuntime(ErroNumero::TipoIncompativel);
    return valor.paraDouble();
}
