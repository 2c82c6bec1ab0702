Aix-les-Bains, 45N41, 5E55
Lyon, 45N45, 4E50
Saint-Malo, 48N39, 2W01
