/*
 * Reads, writes and deletes receipts, treating a sale receipt and its coupon link as one unit. A
 * single link object serves every such step: vinculo() points it at the link record of the current
 * receipt and copies the receipt's key in just before use. Consultar and Excluir deal with both
 * rows themselves, while an insert takes two calls, Incluir for the receipt and then
 * IncluirRecebimentoCupom for the link. ConsultarRecebimentos bypasses the link object and matches
 * both tables in memory, and GravarNo_Sangria updates one column under a condition.
 */
#include "DALRecebimento.h"

#include "DALModulo.h"
#include "Erro.h"
#include "Connection.h"
#include "Recordset.h"
#include "VORecebimentoCupom.h"
#include "VOSistema.h"

#include <map>
#include <set>

namespace {

constexpr uint8_t docDebitoVenda = 20;
const QString suprimento = QStringLiteral("SUPRIMENTO");

// Both tests are needed, because a cash supply carries kind 20 as well and differs only in its
// document text. Kind 20 with document "123" gives true, kind 20 with "SUPRIMENTO" gives false,
// and any other kind gives false whatever the document.
bool temVinculoComCupom(const VORecebimento& r)
{
    return r.Tp_DocDebito == docDebitoVenda && r.Nm_IdDocumentoRec != suprimento;
}

}  // namespace

DALRecebimento::DALRecebimento()
    : DAL("DALRecebimento", "Recebimento", {{{"Cd_PessoaUsuaria", "No_Recebimento"}}}, {"No_Recebimento"})
{
}

// The linked objects are separate DAL objects, so the system record has to be handed to each of
// them here; vinculo() does not do it later.
void DALRecebimento::setObVOSistema(VOSistema* sistema)
{
    DAL::setObVOSistema(sistema);
    m_recebimentoCupom.setObVOSistema(sistema);
    m_consultaCheque.setObVOSistema(sistema);
    m_tipoRecebimento.setObVOSistema(sistema);
}

bool DALRecebimento::temVinculoComCupom() const
{
    // The leading :: is needed: without it the name would find this member, which takes no
    // argument, and not the free function.
    return ::temVinculoComCupom(ObVO());
}

// The key is copied on each call, since the receipt's own key may have changed since the last one.
// The link's printer, coupon and date stay as the link record holds them.
DALRecebimentoCupom& DALRecebimento::vinculo()
{
    m_recebimentoCupom.setObVO(ObVO().ObVORecebimentoCupom());
    m_recebimentoCupom.ObVO().Cd_PessoaUsuaria = ObVO().Cd_PessoaUsuaria;
    m_recebimentoCupom.ObVO().No_Recebimento = ObVO().No_Recebimento();
    return m_recebimentoCupom;
}

void DALRecebimento::Excluir()
{
    protegido("Excluir", [&] {
        // The key is checked before the link is touched, so a receipt without a key is refused
        // with both rows still in place.
        if (!chaveInformada(UsoExcluir)) {
            ObVO().Default();
            recusar(ErroNumero::ChaveNaoInformada, "Excluir");
        }
        // A cash supply has no coupon, so no link to delete.
        if (temVinculoComCupom())
            vinculo().Excluir();
        // The key can be dereferenced here because the check above found it, and nothing since
        // then changes the receipt's own fields.
        executar(DALModulo::sqlDelete(ObVOSistema(), tabela(), ObVO(), *chaveInformada(UsoExcluir)));
    });
}

VORecebimento& DALRecebimento::Consultar(bool Ic_RestaurarDefaulSeNaoEcontrarRegistro)
{
    // The receipt has to be read first: its debit kind and document text, which decide whether a
    // link is due, come from the row.
    DAL::Consultar(Ic_RestaurarDefaulSeNaoEcontrarRegistro);
    return protegido("Consultar", [&]() -> VORecebimento& {
        if (temVinculoComCupom()) {
            // The whole key of an earlier link would pick that link's row.
            ObVO().ObVORecebimentoCupom()->Default();
            // The flag is false whatever the caller asked, so restoring defaults applies to the
            // receipt's own read and not to the link's.
            vinculo().Consultar(false);
        }
        return ObVO();
    });
}

QString DALRecebimento::instrucaoInsert()
{
    return protegido("instrucaoInsert", [&] {
        using namespace DALModulo;
        const VORecebimento& r = ObVO();
        // The values stand in the order of the column list below, 26 of each, so a new column must
        // go into both at the same place. The flag true on a code turns 0 into Null; No_Sangria
        // has false and is stored as 0, which is what GravarNo_Sangria and the list of receipts
        // not yet withdrawn search for.
        const QStringList valores{
            IntToSql(r.Cd_PessoaUsuaria, true),
            IntToSql(r.No_Recebimento(), true),
            TinyIntToSql(r.Tp_DocDebito, false),
            IntToSql(r.No_DocDebito, true),
            TinyIntToSql(r.Cd_TipoRecebimento(), true),
            VarCharToSql(dialeto(), r.Cd_Cmc7Rec, 30, false),
            SmallIntToSql(r.Cd_BancoRec, true),
            SmallIntToSql(r.Cd_AgenciaRec, true),
            VarCharToSql(dialeto(), r.Cd_ContaRec, 20, false),
            VarCharToSql(dialeto(), r.Nm_IdDocumentoRec, 20, false),
            TinyIntToSql(r.Tp_Operacao, false),
            TinyIntToSql(r.Cd_Tipo0, false),
            TinyIntToSql(r.Cd_Tipo1, false),
            VarCharToSql(dialeto(), r.Cd_CgcCpf0, 18, false),
            VarCharToSql(dialeto(), r.Cd_CgcCpf1, 18, false),
            DateSemHoraToSql(r.Dt_Recebimento),
            MoneyToSql(r.Vl_Recebimento, 2),
            SmallIntToSql(r.Qt_DiasAtraso, false),
            MoneyToSql(r.Vl_Amortizacao, 2),
            MoneyToSql(r.Vl_JurosRec, 2),
            MoneyToSql(r.Tx_MoraRec, 2),
            DateSemHoraToSql(r.Dt_Lancamento),
            IntToSql(r.Cd_Caixa, true),
            IntToSql(r.No_Sangria, false),
            BitToSql(r.Ic_Suprimento),
            BitToSql(r.Ic_AjusteTipoRecebimento),
        };
        return QStringLiteral("INSERT INTO Recebimento (Cd_PessoaUsuaria,No_Recebimento,Tp_DocDebito,No_DocDebito,"
                              "Cd_TipoRecebimento,Cd_Cmc7Rec,Cd_BancoRec,Cd_AgenciaRec,Cd_ContaRec,"
                              "Nm_IdDocumentoRec,Tp_Operacao,Cd_Tipo0,Cd_Tipo1,Cd_CgcCpf0,Cd_CgcCpf1,"
                              "Dt_Recebimento,Vl_Recebimento,Qt_DiasAtraso,Vl_Amortizacao,Vl_JurosRec,Tx_MoraRec,"
                              "Dt_Lancamento,Cd_Caixa,No_Sangria,Ic_Suprimento,Ic_AjusteTipoRecebimento)Values (")
               + valores.join(QLatin1Char(',')) + QLatin1Char(')');
    });
}

void DALRecebimento::Incluir()
{
    // The number is taken from the record as it stands, so it must be there before the call; a 0
    // would go in as Null.
    protegido("Incluir", [&] { executar(instrucaoInsert()); });
}

bool DALRecebimento::IncluirRecebimentoCupom()
{
    return protegido("IncluirRecebimentoCupom", [&] {
        // The link takes its company and number from the receipt's record, so the record must
        // still hold the key that Incluir wrote.
        if (temVinculoComCupom())
            vinculo().Incluir();
        return true;
    });
}

bool DALRecebimento::ExisteLancamentoDocumento(Tp_EdicaoEnum No_TipoEdicao)
{
    return protegido("ExisteLancamentoDocumento", [&] {
        const QString rotulo = QStringLiteral("DALRecebimento.ExisteLancamentoDocumento");
        ObVOSistema().AbrirConexao(rotulo);
        const VORecebimento& r = ObVO();
        const QChar cr(13);
        QString sql = QStringLiteral("SELECT Recebimento.No_Recebimento") + cr + QStringLiteral("FROM   Recebimento")
                      + cr + QStringLiteral("WHERE  Recebimento.Cd_TipoRecebimento = %1").arg(r.Cd_TipoRecebimento())
                      + cr + QStringLiteral("       And Recebimento.Nm_IdDocumentoRec=")
                      + DALModulo::VarCharToSql(dialeto(), r.Nm_IdDocumentoRec, 20, false) + cr;
        // A zero code means none and is searched as Null, the way instrucaoInsert stores it. Bank
        // 341 gives "=341" and bank 0 gives " Is Null"; a plain "=0" would miss those rows.
        const auto numeroOuNulo = [&](const char* coluna, int16_t valor) {
            sql += QStringLiteral("       And Recebimento.%1").arg(QLatin1String(coluna))
                   + (valor != 0 ? QStringLiteral("=%1").arg(valor) : QStringLiteral(" Is Null")) + cr;
        };
        numeroOuNulo("Cd_BancoRec", r.Cd_BancoRec);
        numeroOuNulo("Cd_AgenciaRec", r.Cd_AgenciaRec);
        if (!r.Cd_ContaRec.isEmpty())
            sql += QStringLiteral("       And Recebimento.Cd_ContaRec=") + DALModulo::VarCharToSql(dialeto(), r.Cd_ContaRec, 20, false)
                   + cr;
        else
            sql += QStringLiteral("       And (Recebimento.Cd_ContaRec='' Or Recebimento.Cd_ContaRec Is Null)") + cr;
        // Only an update has a row of its own to leave out; without this line it would find itself
        // and report a duplicate.
        if (No_TipoEdicao == Tp_EdicaoAlteracao && r.No_Recebimento() > 0)
            sql += QStringLiteral("       And Recebimento.No_Recebimento <> %1").arg(r.No_Recebimento()) + cr;
        // The temporary record set is destroyed at the end of this statement, before the
        // connection is closed.
        const bool existe = !abrir(sql).Eof();
        ObVOSistema().FecharConexao(rotulo);
        return existe;
    });
}

bool DALRecebimento::GravarNo_Sangria()
{
    return protegido("GravarNo_Sangria", [&] {
        const VORecebimento& r = ObVO();
        int carimbados = 0;
        // The test for 0 sits in the UPDATE itself, so no other station can slip in between a
        // check and the write. If two stations stamp receipt 15 with withdrawals 7 and 8, the
        // first changes one row and gets true, the second finds no row with 0 and gets false.
        ObVOSistema().ConnectionDb().Execute(QStringLiteral("UPDATE Recebimento SET No_Sangria = %1 WHERE "
                                                            "Cd_PessoaUsuaria = %2 AND No_Recebimento = %3 AND "
                                                            "No_Sangria = 0")
                                                 .arg(r.No_Sangria)
                                                 .arg(r.Cd_PessoaUsuaria)
                                                 .arg(r.No_Recebimento()),
                                             carimbados);
        return carimbados == 1;
    });
}

std::vector<std::shared_ptr<VORecebimento>> DALRecebimento::ConsultarRecebimentos(const QList<int32_t>& numeros)
{
    return protegido("ConsultarRecebimentos", [&] {
        const int32_t empresa = ObVO().Cd_PessoaUsuaria;
        // This comes before the test for an empty list, so a missing company is refused even when
        // no number is asked for.
        if (empresa == 0)
            recusar(ErroNumero::ChaveNaoInformada, "ConsultarRecebimentos");
        std::vector<std::shared_ptr<VORecebimento>> lidos;
        if (numeros.isEmpty())
            return lidos;
        QStringList lista;
        for (int32_t n : numeros)
            lista << QString::number(n);
        const QString filtro = QStringLiteral(" WHERE Cd_PessoaUsuaria = %1 AND No_Recebimento IN (%2)")
                                   .arg(empresa)
                                   .arg(lista.join(QLatin1Char(',')));
        // The map serves twice: it finds the receipt of each link row, and its ascending order is
        // the order of the result.
        std::map<int32_t, std::shared_ptr<VORecebimento>> porNumero;
        for (db::Recordset rs = abrir(QStringLiteral("SELECT * FROM Recebimento") + filtro); !rs.Eof(); rs.MoveNext()) {
            auto r = std::make_shared<VORecebimento>();
            DALModulo::TransferirDadosDeBdParaVO(rs, *r, recusaDoRegistroIgnoradaAoLer());
            // std::move is only a cast at this point, so the number can still be read through r in
            // the same call; the pointer changes hands inside emplace.
            porNumero.emplace(r->No_Recebimento(), std::move(r));
        }
        std::set<int32_t> vinculados;
        for (db::Recordset rs = abrir(QStringLiteral("SELECT * FROM RecebimentoCupom") + filtro); !rs.Eof();
             rs.MoveNext()) {
            const int32_t numero = rs.valor(QStringLiteral("No_Recebimento")).paraLong();
            auto achado = porNumero.find(numero);
            // Link rows are passed over when the receipt was not read, when it is no sale receipt,
            // or when an earlier row already gave it a link; the first row read wins.
            if (achado == porNumero.end() || !::temVinculoComCupom(*achado->second)
                || vinculados.count(numero))
                continue;
            DALModulo::TransferirDadosDeBdParaVO(rs, *achado->second->ObVORecebimentoCupom());
            vinculados.insert(numero);
        }
        // For numbers 3, 5 and 9, where 5 is a sale receipt without a link and 9 has no row, only
        // 3 comes back. The caller must compare the result with its list to notice the gap.
        for (auto& [numero, r] : porNumero)
            if (!::temVinculoComCupom(*r) || vinculados.count(numero))
                lidos.push_back(r);
        return lidos;
    });
}
