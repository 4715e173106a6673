#pragma once

#include "Evento.h"

#include <QDateTime>
#include <QString>

class VOSistema;

// Backs up the station's database into the local backup folder and copies
// the backup, zipped or not, to the mirror folder. The first run of a day from
// 04:00 on, or a run that finds no backup in the folder, makes a full backup
// and keeps the previous file as VexoBkp_Old.bak; the other runs make an
// incremental one into the same file. The mirror gets a copy at most once a
// day unless it holds none of the chosen kind. The dates of the last full
// backup and of the last mirror copy live in the program's registry section
// "Backup". Every step is reported through MudouAndamento and, when the
// settings ask for it, in Backup.log of the program folder.
class DALManutencaoBd {
public:
    VOSistema* ObVOSistema() const { return m_sistema; }
    void setObVOSistema(VOSistema* sistema) { m_sistema = sistema; }

    // One complete run; true zips the mirror copy.
    void Backup(bool Ic_CompactarEspelhamentoBkp);

    // Every progress text, raised before it goes to Backup.log; a run that
    // ends normally ends with the empty text.
    Evento<QString> MudouAndamento;

private:
    void executar(bool compactar);
    void criarPastaLocal();
    bool definirBackupCompleto();
    void fazerBackupCompleto();
    void fazerBackupIncremental();
    void gravarBackup(const QString& tipo);
    bool decidirEspelhamento(bool compactar);
    void espelhar(bool compactar);
    void apagarCopiasAntigasDoEspelho();
    void copiarCompactado();
    void copiarSemCompactar();

    void InformarAndamento(const QString& Ds_Andamento);
    void GravarLogBackup(const QString& Ds_Andamento) const;
    static QDateTime LerUltimoBackupCompleto();
    static QDateTime LerUltimoEspelhamento();
    static void GravarUltimoBackupCompleto();
    static void GravarUltimoEspelhamento();

    QString arquivoLocal(const QString& nome) const;
    QString arquivoEspelho(const QString& nome) const;

    VOSistema* m_sistema = nullptr;
};
