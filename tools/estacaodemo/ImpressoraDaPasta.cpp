/*
 * Gives the folder's software fiscal printer the company's codes and, where it needs them, a
 * number and serial, then records it as a row of ECF. registrar reads the company and the existing
 * rows first, settles the printer's state within one alterar call, and inserts a row only
 * afterwards, if the number had none. programarCodigos does the code step alone; both go through
 * darCodigos, so the user order moves on by one rule.
 */
#include "ImpressoraDaPasta.h"

#include "BOSistema.h"
#include "Connection.h"
#include "DALECF.h"
#include "Erro.h"
#include "EstacaoDemo.h"
#include "EstadoECF.h"
#include "PontoDeParada.h"
#include "Recordset.h"
#include "SimuladorECF.h"
#include "VOECF.h"
#include "VOSistema.h"
#include "Variant.h"

#include <QMap>

namespace {

constexpr NmModeloECFEnum ModeloDoSimulador = ModeloECFBematechMP3000FITH;

struct Codigos {
    QString cnpj;
    QString inscricao;
};

// The company's CNPJ and state registration as it holds them (an older
// station's own); a code it lacks (an earlier build's company held its
// number alone) is empty.
Codigos codigosDaEmpresa(db::Connection& conexao)
{
    // Null turns into an empty string and blanks are trimmed, so faltantes can test with isEmpty
    // and carrega can compare with the trimmed state.
    const auto guardado = [&](db::Recordset& rs, const char* campo) {
        const Variant valor = rs.valor(QLatin1String(campo));
        return valor.ehNull() ? QString() : valor.paraString().trimmed();
    };
    db::Recordset empresa;
    empresa.Open(
        QStringLiteral("SELECT Cd_CgcCpf, Cd_IEstRg FROM Pessoa WHERE Cd_Pessoa = %1").arg(EstacaoDemo::Empresa),
        &conexao, db::adOpenStatic, db::adLockReadOnly);
    Codigos codigos;
    // Without a Pessoa row both codes stay empty, and faltantes then names both.
    if (!empresa.Eof()) {
        codigos.cnpj = guardado(empresa, "Cd_CgcCpf");
        codigos.inscricao = guardado(empresa, "Cd_IEstRg");
    }
    empresa.Close();
    return codigos;
}

bool carrega(const EstadoECF& e, const Codigos& codigos)
{
    return e.cnpj.trimmed() == codigos.cnpj && e.ie.trimmed() == codigos.inscricao;
}

// A change of the printer's user, as a technician's intervention records one.
void darCodigos(EstadoECF& e, const Codigos& codigos, const QDateTime& agora)
{
    // Leaving early makes a repeated run harmless to the count: the same codes given twice raise
    // usuario once.
    if (carrega(e, codigos))
        return;
    e.cnpj = codigos.cnpj;
    e.ie = codigos.inscricao;
    ++e.usuario;
    e.gravacaoUsuario = agora;
}

// The station's printer rows of the company: number -> plain serial.
QMap<int, QString> impressorasDaEstacao(db::Connection& conexao)
{
    db::Recordset rs;
    rs.Open(QStringLiteral("SELECT No_Impressora, No_Serie FROM ECF WHERE Cd_PessoaUsuaria = %1")
                .arg(EstacaoDemo::Empresa),
            &conexao, db::adOpenStatic, db::adLockReadOnly);
    // QMap keeps its keys in ascending order, which registrar relies on when it takes lastKey() as
    // the highest number.
    QMap<int, QString> series;
    for (; !rs.Eof(); rs.MoveNext())
        series.insert(static_cast<int>(rs.valor(QStringLiteral("No_Impressora")).paraLong()),
                      rs.valor(QStringLiteral("No_Serie")).paraString().trimmed());
    rs.Close();
    return series;
}

// The software printer's serial for the station's printer `numero`: the
// factory's with the number in place of its last digits.
QString serieDoNumero(int numero)
{
    // The last six characters are replaced: BE0000SIM000001 keeps BE0000SIM, so number 12 gives
    // BE0000SIM000012 and number 1 gives the factory serial back.
    return ImpressoraDaPasta::SerieDeFabrica.left(ImpressoraDaPasta::SerieDeFabrica.size() - 6)
           + QStringLiteral("%1").arg(numero, 6, 10, QLatin1Char('0'));
}

// The codes the company lacks, by name.
QStringList faltantes(const Codigos& codigos)
{
    QStringList faltam;
    if (codigos.cnpj.isEmpty())
        faltam << QStringLiteral("o CNPJ");
    if (codigos.inscricao.isEmpty())
        faltam << QStringLiteral("a inscrição estadual");
    return faltam;
}

bool imprimiu(const EstadoECF& e)
{
    // One sign is enough. Once it is there, registrar no longer changes the printer's number or
    // serial.
    return e.coo > 0 || e.crz > 0 || !e.memoriaFiscal.empty();
}

}  // namespace

bool ImpressoraDaPasta::comCodigosDeFabrica()
{
    // A default-constructed state stands for the factory's codes, so a change of those defaults is
    // followed here.
    const EstadoECF fabrica;
    const EstadoECF e = SimuladorECF(SimuladorECF::pastaPadrao()).estado();
    return e.cnpj == fabrica.cnpj && e.ie == fabrica.ie;
}

QString ImpressoraDaPasta::semCodigos(const Registro& registro)
{
    if (registro.faltam.isEmpty())
        return {};
    // The place %2 occurs twice and both are filled. With one code lacking the text ends in "esse
    // código"; with two, the names are joined by "nem" and it ends in "esses códigos".
    return QStringLiteral("Atenção: o cadastro da empresa da estação não tem %1, e a impressora fiscal desta pasta foi "
                          "programada sem %2; o gerente o completa na retaguarda, em \"Configuração\" › \"Empresa "
                          "Usuária\", com \"Alterar\", e o comando ./run.sh --postgresql outra vez nesta pasta "
                          "programa a impressora com %2")
        .arg(registro.faltam.join(QLatin1String(" nem ")),
             registro.faltam.size() == 1 ? QStringLiteral("esse código") : QStringLiteral("esses códigos"));
}

void ImpressoraDaPasta::programarCodigos(BOSistema& sistema)
{
    const Codigos codigos = codigosDaEmpresa(sistema.ObVO().ConnectionDb());
    SimuladorECF impressora(SimuladorECF::pastaPadrao());
    const QDateTime agora = impressora.relogio();
    impressora.alterar([&](EstadoECF& e) { darCodigos(e, codigos, agora); });
}

ImpressoraDaPasta::Registro ImpressoraDaPasta::registrar(BOSistema& sistema, Pasta pasta)
{
    db::Connection& conexao = sistema.ObVO().ConnectionDb();
    const Codigos codigos = codigosDaEmpresa(conexao);
    // This snapshot decides both the next number and whether a row is inserted; a row added by
    // another computer after it goes unseen.
    const QMap<int, QString> series = impressorasDaEstacao(conexao);
    SimuladorECF impressora(SimuladorECF::pastaPadrao());
    const QDateTime agora = impressora.relogio();
    Registro registro;
    registro.faltam = faltantes(codigos);
    bool jaTinhaLinha = false;
    impressora.alterar([&](EstadoECF& e) {
        const QString serie = e.serie.trimmed();
        // Every new printer answers the factory serial, the station's first
        // printer's: only the station's own folder is that printer.
        const bool daLinha = series.contains(e.caixa) && series.value(e.caixa) == serie
                             && (serie != SerieDeFabrica || pasta == Pasta::DaEstacaoEmbutida
                                 || (pasta == Pasta::ApontadaParaEla && carrega(e, codigos)));
        // Gaps are not filled: with rows 1 and 3 the printer becomes 4, and with no rows it
        // becomes 1.
        if (!daLinha && !imprimiu(e)) {
            const int numero = series.isEmpty() ? 1 : series.lastKey() + 1;
            // 255 is the largest number the uint8_t numero holds. The throw comes before caixa and
            // serie are assigned.
            if (numero > 255)
                throw Erro(ErroNumero::RegraDeNegocio,
                           QStringLiteral("a estação já tem 255 impressoras fiscais; esta pasta não recebeu uma"),
                           QStringLiteral("ImpressoraDaPasta.registrar"));
            e.caixa = numero;
            e.serie = serieDoNumero(numero);
        }
        // Must follow the working out of daLinha, which compares the codes the printer arrived
        // with.
        darCodigos(e, codigos, agora);
        registro.numero = static_cast<uint8_t>(e.caixa);
        registro.serie = e.serie.trimmed();
        // Looked up again because caixa may have just changed. A new number lies above every key,
        // so it gets a row; a printer that already printed under an unlisted number gets one too.
        jaTinhaLinha = series.contains(e.caixa);
        registro.compartilhada = !daLinha && jaTinhaLinha;
    });
    PontoDeParada::aqui("ImpressoraDaPasta.programada");
    if (!jaTinhaLinha) {
        incluir(sistema, registro.numero, registro.serie);
        registro.registrada = true;
    }
    return registro;
}

// Inserts without looking for an existing row, so the caller checks first, as registrar does with
// jaTinhaLinha.
void ImpressoraDaPasta::incluir(BOSistema& sistema, uint8_t numero, const QString& serie)
{
    DALECF linha;
    linha.setObVOSistema(&sistema.ObVO());
    VOECF& ecf = linha.ObVO();
    ecf.Cd_PessoaUsuaria = EstacaoDemo::Empresa;
    ecf.No_Impressora = numero;
    ecf.Cd_ModeloECF = ModeloDoSimulador;
    ecf.No_Serie = serie;
    // The point of sale binds its printer by the enciphered serial.
    QString cifrar = serie;
    ecf.No_SerieCriptografadaBLOWFISH = sistema.Encriptar(cifrar);
    linha.Incluir();
}
